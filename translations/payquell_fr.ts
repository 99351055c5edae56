<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
</context>
<context>
    <name>AmortizationReport</name>
    <message>
        <source>Your Plan</source>
        <translation>Votre plan</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Remaining</source>
        <extracomment>The upper line of the heading &quot;Remaining Balance&quot;, over two lines.</extracomment>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>remaining</comment>
        <extracomment>The lower line of the heading &quot;Remaining Balance&quot;, over two lines.</extracomment>
        <translation>restant</translation>
    </message>
    <message>
        <source>Total Payment:</source>
        <translation>Total payé&#xa0;:</translation>
    </message>
    <message>
        <source>Total Interest Paid:</source>
        <translation>Total des intérêts&#xa0;:</translation>
    </message>
    <message>
        <source>Amortization schedule</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Credit Payoff Schedule for</source>
        <translation>Tableau de remboursement pour</translation>
    </message>
    <message>
        <source>%1 Plan</source>
        <extracomment>The heading of the chosen method&apos;s side: %1 is the method&apos;s name.</extracomment>
        <translation>Plan&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not paid off within %1 years:</source>
        <translation>Non remboursé en %1 ans&#xa0;:</translation>
    </message>
    <message>
        <source>no totals.</source>
        <translation>pas de totaux.</translation>
    </message>
</context>
<context>
    <name>CalendarNames</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A month and its year as a title: %1 is the month&apos;s name, %2 the year.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CalendarPlan</name>
    <message>
        <source>Not paid off within %1 years: the payments shown end where the plan was stopped.</source>
        <translation>Non remboursé en %1 ans&#xa0;: les paiements affichés s&apos;arrêtent là où le calcul a été interrompu.</translation>
    </message>
    <message>
        <source>Days prior the due date must be from 0 to %1.</source>
        <translation>Le nombre de jours avant l&apos;échéance doit être compris entre 0 et %1.</translation>
    </message>
</context>
<context>
    <name>CalendarReport</name>
    <message>
        <source>continued below</source>
        <extracomment>The last line of a day&apos;s cell whose payments go on in the note under the grid.</extracomment>
        <translation>suite plus bas</translation>
    </message>
    <message>
        <source>%1 %2, continued:</source>
        <extracomment>The heading of a note under the grid: %1 is the month&apos;s short name, %2 the day.</extracomment>
        <translation>%2 %1, suite&#xa0;:</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (suite)</translation>
    </message>
    <message>
        <source>Payment Calendar</source>
        <translation>Calendrier des paiements</translation>
    </message>
</context>
<context>
    <name>CreditorsView</name>
    <message>
        <source>Debt Name</source>
        <translation>Dette</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Current Min.Pmt.</source>
        <translation>Paiement min. actuel</translation>
    </message>
    <message>
        <source>Debt Cons. Pmt.</source>
        <translation>Mensualité regroup.</translation>
    </message>
    <message>
        <source>Current APR</source>
        <translation>TAEG actuel</translation>
    </message>
    <message>
        <source>Debt Cons. APR</source>
        <translation>TAEG regroup.</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Due Day</source>
        <translation>Jour d&apos;échéance</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the debt &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer la dette «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>(%n Debts)</source>
        <comment>(%n Debt)</comment>
        <translation>
            <numerusform>(%n dette)</numerusform>
            <numerusform>(%n dettes)</numerusform>
        </translation>
    </message>
    <message>
        <source>Paid off</source>
        <translation>Remboursée</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>The method of the payoff comparison, whose figures &quot;Paid off&quot; and &quot;Interest&quot; show</source>
        <translation>La méthode de la comparaison des remboursements, dont « Remboursée » et « Intérêts » montrent les chiffres</translation>
    </message>
    <message>
        <source>under &quot;%1&quot;</source>
        <extracomment>Under the &quot;Paid off&quot; and &quot;Interest&quot; columns: %1 is the method whose figures they show.</extracomment>
        <translation>avec « %1 »</translation>
    </message>
</context>
<context>
    <name>DataFileResult</name>
    <message>
        <source>a name</source>
        <translation>un nom</translation>
    </message>
    <message>
        <source>a balance</source>
        <translation>un solde</translation>
    </message>
    <message>
        <source>a minimum payment</source>
        <translation>un paiement minimum</translation>
    </message>
    <message>
        <source>a debt consolidation payment</source>
        <translation>une mensualité de regroupement</translation>
    </message>
    <message>
        <source>an APR</source>
        <translation>un TAEG</translation>
    </message>
    <message>
        <source>a debt consolidation APR</source>
        <translation>un TAEG de regroupement</translation>
    </message>
    <message>
        <source>an order</source>
        <translation>un numéro d&apos;ordre</translation>
    </message>
    <message>
        <source>a due day</source>
        <translation>un jour d&apos;échéance</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>une valeur</translation>
    </message>
    <message>
        <source>its number of debts is %1</source>
        <translation>son nombre de dettes est %1</translation>
    </message>
    <message>
        <source>debt %1 has %2 that is not a finite number</source>
        <translation>la dette %1 a %2 qui n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>debt %1 has %2 of %3</source>
        <translation>la dette %1 a %2 de %3</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is damaged: %2. Nothing was loaded.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est endommagé&#xa0;: %2. Rien n&apos;a été chargé.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is incomplete: not even its number of debts could be read.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est incomplet&#xa0;: même son nombre de dettes n&apos;a pas pu être lu.</translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; is incomplete: %2 of %n debts could be read.</source>
        <comment>The file &quot;%1&quot; is incomplete: %2 of %n debt could be read.</comment>
        <translation>
            <numerusform>Le fichier «&#xa0;%1&#xa0;» est incomplet (dette lue&#xa0;: %2 sur %n).</numerusform>
            <numerusform>Le fichier «&#xa0;%1&#xa0;» est incomplet (dettes lues&#xa0;: %2 sur %n).</numerusform>
        </translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is incomplete: its User Info could not be read.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est incomplet&#xa0;: ses informations personnelles n&apos;ont pas pu être lues.</translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; is incomplete: %2 of %n debts could be read, but not the User Info.</source>
        <comment>The file &quot;%1&quot; is incomplete: %2 of %n debt could be read, but not the User Info.</comment>
        <translation>
            <numerusform>Le fichier «&#xa0;%1&#xa0;» est incomplet (dette lue&#xa0;: %2 sur %n)&#xa0;: les informations personnelles n&apos;ont pas pu être lues.</numerusform>
            <numerusform>Le fichier «&#xa0;%1&#xa0;» est incomplet (dettes lues&#xa0;: %2 sur %n)&#xa0;: les informations personnelles n&apos;ont pas pu être lues.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be saved: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être enregistré&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>DebtChecks</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Debt Name</source>
        <translation>Nom de la dette</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Current Min.Pmt.</source>
        <translation>Paiement min. actuel</translation>
    </message>
    <message>
        <source>Debt Consolidation Pmt.</source>
        <translation>Mensualité de regroupement</translation>
    </message>
    <message>
        <source>Current APR</source>
        <translation>TAEG actuel</translation>
    </message>
    <message>
        <source>Debt Consolidation APR</source>
        <translation>TAEG de regroupement</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Pay Date</source>
        <translation>Jour d&apos;échéance</translation>
    </message>
    <message>
        <source>A debt name cannot hold %1. Please remove it.</source>
        <translation>Le nom d&apos;une dette ne peut pas contenir de caractère de contrôle (ici&#xa0;: %1). Veuillez le supprimer.</translation>
    </message>
    <message>
        <source>A debt name cannot hold %1. Please remove them.</source>
        <translation>Le nom d&apos;une dette ne peut pas contenir de caractères de contrôle (ici&#xa0;: %1). Veuillez les supprimer.</translation>
    </message>
    <message>
        <source>The data file cannot store %1. Please use other characters.</source>
        <translation>Le fichier de données ne peut pas enregistrer %1. Veuillez utiliser d&apos;autres caractères.</translation>
    </message>
    <message>
        <source>A debt name can have at most %1 characters; this one has %2.</source>
        <translation>Le nom d&apos;une dette peut compter au plus %1 caractères&#xa0;; celui-ci en a %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in your creditors list. Please use different name</source>
        <translation>«&#xa0;%1&#xa0;» figure déjà dans votre liste de créanciers. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>You must fill in this field.</source>
        <translation>Vous devez remplir ce champ.</translation>
    </message>
    <message>
        <source>Please enter a valid value.</source>
        <translation>Veuillez saisir une valeur valide.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be negative.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be more than %2.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas dépasser %2.</translation>
    </message>
    <message>
        <source>Please enter number between 1 and 31.
This is a day of the month when your payment is due.</source>
        <translation>Veuillez saisir un nombre entre 1 et 31.
C&apos;est le jour du mois où votre paiement est dû.</translation>
    </message>
    <message>
        <source>The minimum payment is too low.
You would not be able to pay off your debt.
Please try monthly payments higher than: %1</source>
        <translation>Le paiement minimum est trop bas.
Vous ne pourriez jamais rembourser votre dette.
Essayez des mensualités supérieures à&#xa0;: %1</translation>
    </message>
    <message>
        <source>The debt consolidation is too low.
You would not be able to pay off your debt.
Please try monthly payments higher than: %1</source>
        <translation>La mensualité de regroupement est trop basse.
Vous ne pourriez jamais rembourser votre dette.
Essayez des mensualités supérieures à&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DebtDialog</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Debt Name:</source>
        <translation>Nom de la dette&#xa0;:</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Solde&#xa0;:</translation>
    </message>
    <message>
        <source>Current Min.Pmt.:</source>
        <translation>Paiement min. actuel&#xa0;:</translation>
    </message>
    <message>
        <source>Debt Consolidation Pmt.:</source>
        <translation>Mensualité de regroupement&#xa0;:</translation>
    </message>
    <message>
        <source>Current APR:</source>
        <translation>TAEG actuel&#xa0;:</translation>
    </message>
    <message>
        <source>Debt Consolidation APR:</source>
        <translation>TAEG de regroupement&#xa0;:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Ordre&#xa0;:</translation>
    </message>
    <message>
        <source>Pay Date:</source>
        <translation>Jour d&apos;échéance&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>The payment kind, an introductory rate and a one-time fee</source>
        <translation>Le type de paiement, un taux promotionnel et des frais uniques</translation>
    </message>
</context>
<context>
    <name>DebtName</name>
    <message>
        <source>a tab</source>
        <translation>une tabulation</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>un saut de ligne</translation>
    </message>
    <message>
        <source>a carriage return</source>
        <translation>un retour chariot</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation>le caractère de contrôle %1</translation>
    </message>
</context>
<context>
    <name>DebtPage</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>What If...</source>
        <translation>Et si...</translation>
    </message>
    <message>
        <source>Extra payment:</source>
        <translation>Versement supplémentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Total Mo. Pmt</source>
        <translation>Total mensuel</translation>
    </message>
    <message>
        <source>Start From:</source>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>Extra payment: not an amount from 0 to %1; planned as 0.</source>
        <translation>Versement supplémentaire&#xa0;: pas un montant entre 0 et %1&#xa0;; le calcul utilise 0.</translation>
    </message>
    <message>
        <source>Start year: not a year from %1 to %2; the results are not updated.</source>
        <translation>Année de début&#xa0;: pas une année entre %1 et %2&#xa0;; les résultats ne sont pas mis à jour.</translation>
    </message>
    <message>
        <source>An amount from 0 to %1</source>
        <translation>Un montant entre 0 et %1</translation>
    </message>
    <message>
        <source>A year from %1 to %2</source>
        <translation>Une année entre %1 et %2</translation>
    </message>
</context>
<context>
    <name>DebtTermsSection</name>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Under &quot;Minimum payments only&quot; the payment shrinks with the balance.</source>
        <translation>Avec « Paiements minimums seulement », le paiement diminue avec le solde.</translation>
    </message>
    <message>
        <source>Installment</source>
        <translation>Prêt à mensualités</translation>
    </message>
    <message>
        <source>The payment stays the minimum payment until the debt is paid off (a car, student or home loan).</source>
        <translation>Le paiement reste le paiement minimum jusqu&apos;au remboursement de la dette (prêt auto, étudiant ou immobilier).</translation>
    </message>
    <message>
        <source>Introductory rate</source>
        <translation>Taux promotionnel</translation>
    </message>
    <message>
        <source>An APR that applies up to a month; after it the debt&apos;s own APR applies.</source>
        <translation>Un TAEG qui s&apos;applique jusqu&apos;à un mois ; ensuite s&apos;applique le TAEG propre à la dette.</translation>
    </message>
    <message>
        <source>Deferred interest</source>
        <translation>Intérêts différés</translation>
    </message>
    <message>
        <source>When the balance is not paid off by the end of the introductory rate, the interest the debt&apos;s own APR would have charged since the plan&apos;s start is added in the month after it.</source>
        <translation>Si le solde n&apos;est pas remboursé à la fin du taux promotionnel, les intérêts que le TAEG propre à la dette aurait comptés depuis le début du plan sont ajoutés le mois suivant.</translation>
    </message>
    <message>
        <source>In percent of the balance, added in the first month (a balance transfer).</source>
        <translation>En pourcentage du solde, ajoutés le premier mois (un transfert de solde).</translation>
    </message>
    <message>
        <source>Payment kind:</source>
        <translation>Type de paiement :</translation>
    </message>
    <message>
        <source>Introductory APR:</source>
        <translation>TAEG promotionnel :</translation>
    </message>
    <message>
        <source>Applies through:</source>
        <translation>S&apos;applique jusqu&apos;à :</translation>
    </message>
    <message>
        <source>One-time fee:</source>
        <translation>Frais uniques :</translation>
    </message>
</context>
<context>
    <name>ExtraPaymentGraph</name>
    <message>
        <source>Extra payment</source>
        <translation>Versement supplémentaire</translation>
    </message>
    <message>
        <source>Months to pay off</source>
        <translation>Mois jusqu&apos;au remboursement</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Intérêts payés</translation>
    </message>
    <message>
        <source>Your extra payment</source>
        <translation>Votre versement supplémentaire</translation>
    </message>
    <message>
        <source>Extra monthly payment</source>
        <translation>Versement supplémentaire mensuel</translation>
    </message>
    <message>
        <source>Your extra payment (%1)</source>
        <translation>Votre versement supplémentaire (%1)</translation>
    </message>
    <message>
        <source>Extra payment: %1</source>
        <translation>Versement supplémentaire&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;entrée-sortie %1</translation>
    </message>
    <message>
        <source>Could not create a temporary file beside %1</source>
        <translation>Impossible de créer un fichier temporaire à côté de %1</translation>
    </message>
</context>
<context>
    <name>GraphsPage</name>
    <message>
        <source>Time Saving</source>
        <translation>Temps gagné</translation>
    </message>
    <message>
        <source>Total Amount Paid</source>
        <translation>Montant total payé</translation>
    </message>
    <message>
        <source>Total Interest Paid</source>
        <translation>Total des intérêts payés</translation>
    </message>
    <message>
        <source>Savings Plan</source>
        <translation>Plan d&apos;épargne</translation>
    </message>
    <message>
        <source>Extra payment</source>
        <translation>Versement supplémentaire</translation>
    </message>
    <message>
        <source>3D look</source>
        <translation>Vue 3D</translation>
    </message>
    <message>
        <source>Graph Type</source>
        <translation>Type de graphique</translation>
    </message>
</context>
<context>
    <name>LostMoney</name>
    <message>
        <source>  You have been using this program for %1 month %2 days and
%3 hours. That’s how much time passed since you first saw
how much money you could have saved.
If you acted quickly and started the program right away
that’s how much more you would have earned JUST IN
INTEREST by the time you complete the program provided
that you put the money you saved to the investment fund.
Don’t wait any longer! Act now! These are real
mathematical calculations done by your computer based on
information you provided about YOUR debts.
Do you have another %4 to lose?
Stop losing the money you can earn
just by paying your debts wisely.</source>
        <extracomment>The lost-money explanation, line by line as the dialog shows it. %1 months, %2 days and %3 hours have passed; %4 is the amount lost.</extracomment>
        <translation>  Vous utilisez ce programme depuis %1 mois, %2 jour(s) et
%3 heure(s). C&apos;est le temps écoulé depuis que vous avez vu
pour la première fois combien vous auriez pu économiser.
Si vous aviez agi vite et commencé le plan tout de suite,
vous auriez gagné ce montant en plus, RIEN QU&apos;EN INTÉRÊTS,
d&apos;ici la fin du plan, à condition de placer l&apos;argent
économisé dans le fonds d&apos;investissement.
N&apos;attendez plus&#xa0;! Agissez maintenant&#xa0;! Ce sont de vrais
calculs faits par votre ordinateur à partir des
informations que vous avez saisies sur VOS dettes.
Voulez-vous perdre encore %4&#xa0;?
Cessez de perdre l&apos;argent que vous pouvez gagner
simplement en remboursant vos dettes avec méthode.</translation>
    </message>
</context>
<context>
    <name>LostMoneyDialog</name>
    <message>
        <source>Stop Losing YOUR Money!</source>
        <translation>Arrêtez de perdre VOTRE argent&#xa0;!</translation>
    </message>
    <message>
        <source>YES, I want to stop losing money</source>
        <translation>OUI, je veux arrêter de perdre de l&apos;argent</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened.</source>
        <translation>La page web %1 n&apos;a pas pu être ouverte.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Payquell</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Import data</source>
        <translation>Importer des données</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos de Payquell</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Dettes</translation>
    </message>
    <message>
        <source>Strategies Summary</source>
        <translation>Synthèse des stratégies</translation>
    </message>
    <message>
        <source>Savings Plan</source>
        <translation>Plan d&apos;épargne</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>User Info</source>
        <translation>Infos personnelles</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>The start year must be between %1 and %2.</source>
        <translation>L&apos;année de début doit être comprise entre %1 et %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Payquell data files (*.pqd)</source>
        <translation>Fichiers de données Payquell (*.pqd)</translation>
    </message>
    <message>
        <source>Debt information has changed. Save information first?</source>
        <translation>Les informations sur vos dettes ont changé. Les enregistrer d&apos;abord&#xa0;?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1[*] - Payquell</source>
        <translation>%1[*] - Payquell</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read whole when it was loaded. Saving replaces what it holds with what the window shows.
Save over it anyway?</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être lu en entier au chargement. L&apos;enregistrement remplace son contenu par ce qu&apos;affiche la fenêtre.
L&apos;écraser quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Replace %1 of %2 with %3 of %4?</source>
        <translation>Remplacer %1 de %2 par %3 de %4&#xa0;?</translation>
    </message>
    <message>
        <source>Invalid number. Please correct.</source>
        <translation>Nombre non valide. Veuillez le corriger.</translation>
    </message>
    <message>
        <source>
(%1 more like this)</source>
        <translation>
(%1 autres du même genre)</translation>
    </message>
    <message numerus="yes">
        <source>the %n debts</source>
        <comment>the %n debt</comment>
        <translation>
            <numerusform>%n dette</numerusform>
            <numerusform>%n dettes</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guide d&apos;utilisation</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Ce mois-ci</translation>
    </message>
</context>
<context>
    <name>MonthYearEdit</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A month and its year in a list: %1 is the month&apos;s short name, %2 the year.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>NeverEndingPlanText</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>every method</source>
        <translation>toutes les méthodes</translation>
    </message>
    <message>
        <source>every method but %1</source>
        <translation>toutes les méthodes sauf %1</translation>
    </message>
    <message>
        <source>both debt consolidation methods</source>
        <translation>les deux méthodes de regroupement de crédits</translation>
    </message>
    <message>
        <source>every method but %1 and the two debt consolidation methods</source>
        <translation>toutes les méthodes sauf %1 et les deux méthodes de regroupement de crédits</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 autres</translation>
    </message>
    <message>
        <source>Under %1, %2 cannot be worked out: a month&apos;s figures are not numbers. Please check its values.</source>
        <translation>Avec %1, %2 ne peut pas être calculée&#xa0;: les chiffres d&apos;un mois ne sont pas des nombres. Veuillez vérifier ses valeurs.</translation>
    </message>
    <message>
        <source>Under %1, %2 cannot be worked out: a month&apos;s figures are not numbers. Please check their values.</source>
        <translation>Avec %1, %2 ne peuvent pas être calculées&#xa0;: les chiffres d&apos;un mois ne sont pas des nombres. Veuillez vérifier leurs valeurs.</translation>
    </message>
    <message>
        <source>Under %1, %2 is never paid off: the minimum payment does not cover a month&apos;s interest. Please raise it above a month&apos;s interest.</source>
        <translation>Avec %1, %2 n&apos;est jamais remboursée&#xa0;: le paiement minimum ne couvre pas les intérêts d&apos;un mois. Veuillez l&apos;augmenter au-delà des intérêts mensuels.</translation>
    </message>
    <message>
        <source>Under %1, %2 are never paid off: the minimum payment does not cover a month&apos;s interest. Please raise them above a month&apos;s interest.</source>
        <translation>Avec %1, %2 ne sont jamais remboursées&#xa0;: le paiement minimum ne couvre pas les intérêts d&apos;un mois. Veuillez les augmenter au-delà des intérêts mensuels.</translation>
    </message>
    <message>
        <source>Under %1, %2 is never paid off: the consolidation payment does not cover a month&apos;s interest at the consolidation APR. Please raise that payment above a month&apos;s interest.</source>
        <translation>Avec %1, %2 n&apos;est jamais remboursée&#xa0;: la mensualité de regroupement ne couvre pas les intérêts d&apos;un mois au TAEG de regroupement. Veuillez augmenter cette mensualité au-delà des intérêts mensuels.</translation>
    </message>
    <message>
        <source>Under %1, %2 are never paid off: the consolidation payment does not cover a month&apos;s interest at the consolidation APR. Please raise those payments above a month&apos;s interest.</source>
        <translation>Avec %1, %2 ne sont jamais remboursées&#xa0;: la mensualité de regroupement ne couvre pas les intérêts d&apos;un mois au TAEG de regroupement. Veuillez augmenter ces mensualités au-delà des intérêts mensuels.</translation>
    </message>
    <message>
        <source>Under %1, %2 is never paid off: its payment does not cover a month&apos;s interest. Please raise it above a month&apos;s interest.</source>
        <translation>Avec %1, %2 n&apos;est jamais remboursée&#xa0;: son paiement ne couvre pas les intérêts d&apos;un mois. Veuillez l&apos;augmenter au-delà des intérêts mensuels.</translation>
    </message>
    <message>
        <source>Under %1, %2 are never paid off: their payments do not cover a month&apos;s interest. Please raise them above a month&apos;s interest.</source>
        <translation>Avec %1, %2 ne sont jamais remboursées&#xa0;: leurs paiements ne couvrent pas les intérêts d&apos;un mois. Veuillez les augmenter au-delà des intérêts mensuels.</translation>
    </message>
    <message>
        <source>Under %1, whose payment shrinks with the balance, %2 is not paid off within %3 years: the payment stays barely above a month&apos;s interest. A higher minimum payment shortens it.</source>
        <translation>Avec %1, dont le paiement baisse avec le solde, %2 n&apos;est pas remboursée en %3 ans&#xa0;: le paiement reste à peine au-dessus des intérêts mensuels. Un paiement minimum plus élevé raccourcit la durée.</translation>
    </message>
    <message>
        <source>Under %1, whose payment shrinks with the balance, %2 are not paid off within %3 years: the payment stays barely above a month&apos;s interest. A higher minimum payment shortens it.</source>
        <translation>Avec %1, dont le paiement baisse avec le solde, %2 ne sont pas remboursées en %3 ans&#xa0;: le paiement reste à peine au-dessus des intérêts mensuels. Un paiement minimum plus élevé raccourcit la durée.</translation>
    </message>
    <message>
        <source>Under %1, %2 is not paid off within %3 years: its payment is too small. Please raise it.</source>
        <translation>Avec %1, %2 n&apos;est pas remboursée en %3 ans&#xa0;: son paiement est trop faible. Veuillez l&apos;augmenter.</translation>
    </message>
    <message>
        <source>Under %1, %2 are not paid off within %3 years: their payments are too small. Please raise them.</source>
        <translation>Avec %1, %2 ne sont pas remboursées en %3 ans&#xa0;: leurs paiements sont trop faibles. Veuillez les augmenter.</translation>
    </message>
    <message>
        <source>No method pays off within %1 years, so the tables show no figures (%2) and the charts stay empty.</source>
        <translation>Aucune méthode ne rembourse les dettes en %1 ans&#xa0;: les tableaux n&apos;affichent donc aucun chiffre (%2) et les graphiques restent vides.</translation>
    </message>
    <message>
        <source>%1 does not pay off within %2 years, so no savings plan and no lost money can be worked out (shown as %3).</source>
        <translation>%1 ne rembourse pas les dettes en %2 ans&#xa0;: ni plan d&apos;épargne ni argent perdu ne peuvent donc être calculés (affichés comme %3).</translation>
    </message>
    <message>
        <source>%1 does not pay off within %2 years, so the tables show no figures for it and the charts leave it out.</source>
        <translation>%1 ne rembourse pas les dettes en %2 ans&#xa0;: les tableaux n&apos;affichent donc aucun chiffre pour elle et les graphiques l&apos;omettent.</translation>
    </message>
    <message>
        <source>%1 do not pay off within %2 years, so the tables show no figures for them and the charts leave them out.</source>
        <translation>%1 ne remboursent pas les dettes en %2 ans&#xa0;: les tableaux n&apos;affichent donc aucun chiffre pour elles et les graphiques les omettent.</translation>
    </message>
</context>
<context>
    <name>OverviewBand</name>
    <message>
        <source>Payoff Comparison</source>
        <translation>Comparaison des remboursements</translation>
    </message>
    <message>
        <source>3D look</source>
        <translation>Vue 3D</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Strategies </source>
        <translation>Stratégies </translation>
    </message>
    <message>
        <source>Time to pay off all debts</source>
        <translation>Durée de remboursement de toutes les dettes</translation>
    </message>
    <message>
        <source>Total amount paid</source>
        <translation>Montant total payé</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Intérêts payés</translation>
    </message>
    <message>
        <source>The best method for this criterion is in bold, with a star by its value</source>
        <translation>La meilleure méthode pour ce critère est en gras, avec une étoile à côté de sa valeur</translation>
    </message>
</context>
<context>
    <name>PayoffComparisonChart</name>
    <message>
        <source>Payoff Comparison</source>
        <translation>Comparaison des remboursements</translation>
    </message>
    <message>
        <source>Your Strategy</source>
        <translation>Votre stratégie</translation>
    </message>
    <message>
        <source>Selected Strategy</source>
        <translation>Stratégie choisie</translation>
    </message>
</context>
<context>
    <name>PayoffMethod</name>
    <message>
        <source>Lowest balance first</source>
        <translation>Solde le plus bas d&apos;abord</translation>
    </message>
    <message>
        <source>Highest balance first</source>
        <translation>Solde le plus élevé d&apos;abord</translation>
    </message>
    <message>
        <source>Highest rate first</source>
        <translation>Taux le plus élevé d&apos;abord</translation>
    </message>
    <message>
        <source>Smallest minimum pmt first</source>
        <translation>Plus petit paiement min. d&apos;abord</translation>
    </message>
    <message>
        <source>Largest min. pmt first</source>
        <translation>Plus grand paiement min. d&apos;abord</translation>
    </message>
    <message>
        <source>Debt Consolidation Largest Pmt First</source>
        <translation>Regroupement, plus grande mensualité d&apos;abord</translation>
    </message>
    <message>
        <source>Debt Consolidation Smallest Pmt First</source>
        <translation>Regroupement, plus petite mensualité d&apos;abord</translation>
    </message>
    <message>
        <source>Shortest term debt first</source>
        <translation>Durée la plus courte d&apos;abord</translation>
    </message>
    <message>
        <source>Largest term debt first</source>
        <translation>Durée la plus longue d&apos;abord</translation>
    </message>
    <message>
        <source>Disburse extra funds equally</source>
        <translation>Répartir le supplément à parts égales</translation>
    </message>
    <message>
        <source>Brell&apos;s method</source>
        <translation>Méthode de Brell</translation>
    </message>
    <message>
        <source>User specified</source>
        <translation>Ordre personnalisé</translation>
    </message>
    <message>
        <source>Minimum payments only</source>
        <translation>Paiements minimums seulement</translation>
    </message>
</context>
<context>
    <name>PlanChangesPanel</name>
    <message>
        <source>Plan changes</source>
        <translation>Modifications du plan</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Change</source>
        <comment>the list&apos;s column: what changes</comment>
        <translation>Changement</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Extra from then on</source>
        <translation>Supplément dès lors</translation>
    </message>
    <message>
        <source>One-time payment</source>
        <translation>Versement exceptionnel</translation>
    </message>
    <message>
        <source>Paid in that month on top of the plan and spent by the method&apos;s rule; a negative amount is a month in which less extra can be paid</source>
        <translation>Versé ce mois-là en plus du plan et réparti selon la règle de la méthode ; un montant négatif est un mois où l&apos;on peut verser moins en supplément</translation>
    </message>
    <message>
        <source>Extra payment from</source>
        <translation>Versement supplémentaire à partir de</translation>
    </message>
    <message>
        <source>From that month on, the extra payment is this amount</source>
        <translation>À partir de ce mois, le versement supplémentaire est ce montant</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>ReportExports</name>
    <message>
        <source>The calendar cannot be exported: %1.</source>
        <translation>Le calendrier ne peut pas être exporté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Export to calendar</source>
        <translation>Exporter vers un agenda</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>Payment Calendar</source>
        <translation>Calendrier des paiements</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Ce mois-ci</translation>
    </message>
</context>
<context>
    <name>ReportPreviewWindow</name>
    <message>
        <source>Fit page</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Pleine largeur</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>After the page box of the preview: &quot;Page [3] of 10&quot;.</extracomment>
        <translation>sur %1</translation>
    </message>
</context>
<context>
    <name>ReportPrinting</name>
    <message>
        <source>No printer is installed, so the report cannot be printed.
Use &quot;Preview&quot; and &quot;Save as PDF...&quot; to keep it as a file instead.</source>
        <translation>Aucune imprimante n&apos;est installée&#xa0;: le rapport ne peut pas être imprimé.
Utilisez «&#xa0;Aperçu&#xa0;» puis «&#xa0;Enregistrer en PDF...&#xa0;» pour le conserver dans un fichier.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Printing &quot;%1&quot;...</source>
        <translation>Impression de «&#xa0;%1&#xa0;»...</translation>
    </message>
    <message>
        <source>The report could not be printed on &quot;%1&quot;.</source>
        <translation>Le rapport n&apos;a pas pu être imprimé sur «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Print &quot;%1&quot;</source>
        <translation>Imprimer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot;...</source>
        <translation>Enregistrement de «&#xa0;%1&#xa0;»...</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The PDF file &quot;%1&quot; was not written.</source>
        <translation>Le fichier PDF «&#xa0;%1&#xa0;» n&apos;a pas été écrit.</translation>
    </message>
</context>
<context>
    <name>ReportsPage</name>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Only for One Creditor</source>
        <translation>Pour un seul créancier</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Payment Calendar</source>
        <translation>Calendrier des paiements</translation>
    </message>
    <message>
        <source>Export to calendar...</source>
        <translation>Exporter vers un agenda...</translation>
    </message>
    <message>
        <source>Days prior the due date</source>
        <translation>Jours avant l&apos;échéance</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Synthèse</translation>
    </message>
    <message>
        <source>Print Summary</source>
        <translation>Imprimer la synthèse</translation>
    </message>
    <message>
        <source>Save as RTF...</source>
        <translation>Enregistrer en RTF...</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>over %1 years</source>
        <translation>plus de %1 ans</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <comment>%n month</comment>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months, %1</source>
        <comment>%n month, %1</comment>
        <extracomment>When a method leaves the user debt-free: %n months from the plan&apos;s start, %1 the month of the last payment (&quot;58 months, Oct 2031&quot;).</extracomment>
        <translation>
            <numerusform>%n mois, %1</numerusform>
            <numerusform>%n mois, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavingsPage</name>
    <message>
        <source>   Method</source>
        <translation>   Méthode</translation>
    </message>
    <message>
        <source>   Total Savings Plan</source>
        <translation>   Plan d&apos;épargne total</translation>
    </message>
    <message>
        <source>Savings plan represents the potential savings that you can incur
if you use one of our debt payment strategies instead of paying 
off debt without any strategy. If instead of just giving away money 
to the creditor you were to use one of our programs and pay off 
your debt earlier and put the money we saved you into a mutual 
fund at a given APR, that is how much you would accumulate by 
the time when you would pay off your debt by making minimum 
payments only without any strategy.</source>
        <translation>Le plan d&apos;épargne représente les économies que vous pouvez réaliser
en suivant l&apos;une de nos stratégies de remboursement plutôt que de 
rembourser vos dettes sans stratégie. Si, au lieu de simplement 
donner votre argent au créancier, vous remboursiez vos dettes plus 
tôt grâce à l&apos;un de nos programmes et placiez l&apos;argent économisé 
dans un fonds commun de placement au taux indiqué, voici ce que 
vous auriez accumulé au moment où vous auriez fini de rembourser 
vos dettes en ne payant que les minimums, sans stratégie.</translation>
    </message>
    <message>
        <source>Investment Fund APR, (yearly,%)</source>
        <translation>Taux du fonds d&apos;investissement (annuel, %)</translation>
    </message>
    <message>
        <source>Investment Fund APR, (monthly,%)</source>
        <translation>Taux du fonds d&apos;investissement (mensuel, %)</translation>
    </message>
</context>
<context>
    <name>SharedTexts</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 why it could not be written (&quot;Disk full&quot;).</extracomment>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n months or %1 years</source>
        <comment>%n month or %1 years</comment>
        <extracomment>%n is the number of months, %1 the same time in years, with one decimal.</extracomment>
        <translation>
            <numerusform>%n mois ou %1 an</numerusform>
            <numerusform>%n mois ou %1 ans</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorableTextValidator</name>
    <message>
        <source>The data file cannot store %1. Please use other characters.</source>
        <translation>Le fichier de données ne peut pas enregistrer %1. Veuillez utiliser d&apos;autres caractères.</translation>
    </message>
</context>
<context>
    <name>StrategyGrid</name>
    <message>
        <source> Method</source>
        <translation> Méthode</translation>
    </message>
    <message>
        <source> Debt-free</source>
        <translation> Sans dettes</translation>
    </message>
</context>
<context>
    <name>SummaryDocument</name>
    <message>
        <source>not known</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>over %1</source>
        <extracomment>A lower bound of a time: &quot;over 500.0&quot; (years) or &quot;over 6000&quot; (months).</extracomment>
        <translation>plus de %1</translation>
    </message>
</context>
<context>
    <name>SummaryOutput</name>
    <message>
        <source>Save as RTF...</source>
        <translation>Enregistrer en RTF...</translation>
    </message>
    <message>
        <source>Save as RTF</source>
        <translation>Enregistrer en RTF</translation>
    </message>
    <message>
        <source>Rich text files (*.rtf)</source>
        <translation>Fichiers RTF (*.rtf)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>You can look at the summary in the preview, or keep it as a PDF or RTF file.</source>
        <translation>Vous pouvez consulter la synthèse dans l&apos;aperçu, ou la conserver dans un fichier PDF ou RTF.</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>   Method</source>
        <translation>   Méthode</translation>
    </message>
    <message>
        <source>   Time to pay off all debts</source>
        <translation>   Durée de remboursement</translation>
    </message>
    <message>
        <source>   Total amount paid</source>
        <translation>   Montant total payé</translation>
    </message>
    <message>
        <source>   Interest paid</source>
        <translation>   Intérêts payés</translation>
    </message>
    <message>
        <source>APR Daily</source>
        <translation>Intérêts journaliers</translation>
    </message>
    <message>
        <source>Greatest</source>
        <translation>Valeur la plus élevée</translation>
    </message>
    <message>
        <source>Least</source>
        <translation>Valeur la plus basse</translation>
    </message>
    <message>
        <source>   Debt-free</source>
        <translation>   Sans dettes</translation>
    </message>
    <message>
        <source>Interest as lenders charge it</source>
        <translation>Intérêts comme les prêteurs les comptent</translation>
    </message>
    <message>
        <source>Monthly: the month&apos;s interest on the opening balance, the payment at the month&apos;s end, as loan statements show it. With &quot;APR Daily&quot;: interest day by day, the payment on the debt&apos;s due day.
Off: each month&apos;s interest is charged after the payment, on what is left.</source>
        <translation>Mensuel : les intérêts du mois sur le solde d&apos;ouverture, le paiement en fin de mois, comme sur les relevés de prêt. Avec « Intérêts journaliers » : les intérêts jour après jour, le paiement au jour d&apos;échéance de la dette.
Désactivé : les intérêts de chaque mois sont comptés après le paiement, sur ce qui reste.</translation>
    </message>
</context>
<context>
    <name>SummaryPrinting</name>
    <message>
        <source>Cannot open &quot;datsummary&quot; file.</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;datsummary&#xa0;».</translation>
    </message>
    <message>
        <source>No printer is installed, so the summary cannot be printed.</source>
        <translation>Aucune imprimante n&apos;est installée&#xa0;: la synthèse ne peut pas être imprimée.</translation>
    </message>
    <message>
        <source>The print command &quot;%1&quot; failed, so the summary may not have been printed.</source>
        <translation>La commande d&apos;impression «&#xa0;%1&#xa0;» a échoué&#xa0;: la synthèse n&apos;a peut-être pas été imprimée.</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder: %1</source>
        <translation>Impossible de créer un dossier temporaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>The summary cannot be printed: the print command &quot;%1&quot; was not found or could not be started.</source>
        <translation>La synthèse ne peut pas être imprimée&#xa0;: la commande d&apos;impression «&#xa0;%1&#xa0;» est introuvable ou n&apos;a pas pu être lancée.</translation>
    </message>
</context>
<context>
    <name>SummaryReport</name>
    <message>
        <source>Summary</source>
        <translation>Synthèse</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Paiements</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Extra payment</source>
        <translation>Versement supplémentaire</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Total amount paid</source>
        <translation>Montant total payé</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Intérêts payés</translation>
    </message>
    <message>
        <source>Paid off</source>
        <translation>Remboursé</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Payoff method</source>
        <translation>Méthode de remboursement</translation>
    </message>
    <message>
        <source>Time to pay off all debts</source>
        <translation>Durée de remboursement de toutes les dettes</translation>
    </message>
    <message>
        <source>Total Savings Plan</source>
        <translation>Plan d&apos;épargne total</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Repères</translation>
    </message>
    <message>
        <source>Debt Name</source>
        <translation>Dette</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Current Min.Pmt.</source>
        <translation>Paiement min. actuel</translation>
    </message>
    <message>
        <source>Debt Cons. Pmt.</source>
        <translation>Mensualité regroup.</translation>
    </message>
    <message>
        <source>Current APR</source>
        <translation>TAEG actuel</translation>
    </message>
    <message>
        <source>Debt Cons. APR</source>
        <translation>TAEG regroup.</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Due Day</source>
        <translation>Jour d&apos;échéance</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>User Info</source>
        <translation>Infos personnelles</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
</context>
<context>
    <name>TermsChecks</name>
    <message>
        <source>The month must be between 1 and 12.</source>
        <translation>Le mois doit être compris entre 1 et 12.</translation>
    </message>
    <message>
        <source>The year must be between %1 and %2.</source>
        <translation>L&apos;année doit être comprise entre %1 et %2.</translation>
    </message>
    <message>
        <source>The introductory APR must be between 0 and %1.</source>
        <translation>Le TAEG promotionnel doit être compris entre 0 et %1.</translation>
    </message>
    <message>
        <source>The last month of the introductory rate is not valid: %1</source>
        <translation>Le dernier mois du taux promotionnel n&apos;est pas valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>The fee must be between 0 and %1 percent of the balance.</source>
        <translation>Les frais doivent être compris entre 0 et %1 pour cent du solde.</translation>
    </message>
    <message>
        <source>A plan can have at most %1 one-time payments.</source>
        <translation>Un plan peut contenir au plus %1 versements exceptionnels.</translation>
    </message>
    <message>
        <source>A plan can have at most %1 changes of the extra payment.</source>
        <translation>Un plan peut contenir au plus %1 modifications du versement supplémentaire.</translation>
    </message>
    <message>
        <source>A one-time payment&apos;s month is not valid: %1</source>
        <translation>Le mois d&apos;un versement exceptionnel n&apos;est pas valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>The one-time payment of %1 must be between -%2 and %2.</source>
        <translation>Le versement exceptionnel de %1 doit être compris entre -%2 et %2.</translation>
    </message>
    <message>
        <source>The one-time payment of %1 cannot be 0.</source>
        <translation>Le versement exceptionnel de %1 ne peut pas être nul.</translation>
    </message>
    <message>
        <source>A change of the extra payment has a month that is not valid: %1</source>
        <translation>Une modification du versement supplémentaire a un mois non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>The extra payment from %1 must be between 0 and %2.</source>
        <translation>Le versement supplémentaire à partir de %1 doit être compris entre 0 et %2.</translation>
    </message>
    <message>
        <source>The extra payment changes twice in %1.</source>
        <translation>Le versement supplémentaire change deux fois en %1.</translation>
    </message>
</context>
<context>
    <name>ThisMonthPage</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Creditor</source>
        <translation>Créancier</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Balance after</source>
        <translation>Solde après</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The page&apos;s title line: %1 says whose payments they are, %2 the months shown.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>ThisMonthPlan</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A month and its year in a sentence: %1 is the month&apos;s short name, %2 the year.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>due date</comment>
        <extracomment>A due date in a list: %1 is the month&apos;s short name, %2 the day.</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1 (this month)</source>
        <extracomment>The heading of the current month: %1 is the month and its year (&quot;March, 2027&quot;).</extracomment>
        <translation>%1 (ce mois-ci)</translation>
    </message>
    <message>
        <source>The plan starts in %1; nothing is planned before it.</source>
        <translation>Le plan commence en %1 ; rien n&apos;est prévu avant.</translation>
    </message>
    <message>
        <source>Nothing to pay: no debt is owed.</source>
        <translation>Rien à payer : aucune dette n&apos;est due.</translation>
    </message>
    <message>
        <source>Nothing left to pay after the last payment in %1.</source>
        <translation>Plus rien à payer après le dernier paiement en %1.</translation>
    </message>
    <message>
        <source>Nothing to pay in this month.</source>
        <translation>Rien à payer ce mois-ci.</translation>
    </message>
    <message>
        <source>paid off</source>
        <translation>remboursée</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>What to pay under &quot;%1&quot;</source>
        <translation>À payer avec « %1 »</translation>
    </message>
    <message>
        <source>Not paid off within %1 years under this method: the payments go on after these months.</source>
        <translation>Pas remboursé en %1 ans avec cette méthode : les paiements continuent après ces mois.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The months shown: %1 the first, %2 the last (&quot;March, 2027&quot;).</extracomment>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>ThisMonthReport</name>
    <message>
        <source>This Month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Creditor</source>
        <translation>Créancier</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Balance after</source>
        <translation>Solde après</translation>
    </message>
</context>
<context>
    <name>UserGuideWindow</name>
    <message>
        <source>Payquell User Guide</source>
        <translation>Guide d&apos;utilisation de Payquell</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guide d&apos;utilisation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>UserInfoPage</name>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
</context>
<context>
    <name>WealthBox</name>
    <message>
        <source>No amount: the savings plan rests on a run that does not pay off within %1 years.</source>
        <translation>Aucun montant&#xa0;: le plan d&apos;épargne repose sur un calcul qui ne rembourse pas en %1 ans.</translation>
    </message>
    <message>
        <source>Your wealth</source>
        <translation>Votre patrimoine</translation>
    </message>
    <message>
        <source>This is how 
much money 
you have already 
lost by putting off 
this plan 
since you 
first saw it:</source>
        <translation>Voici l&apos;argent 
que vous avez 
déjà perdu en 
repoussant ce 
plan depuis 
que vous l&apos;avez 
découvert&#xa0;:</translation>
    </message>
    <message>
        <source>Don’t wait 
any longer! 
Act now!</source>
        <translation>N&apos;attendez 
plus&#xa0;! 
Agissez maintenant&#xa0;!</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>Qu&apos;est-ce que c&apos;est&#xa0;?</translation>
    </message>
</context>
<context>
    <name>WhatIfAnswerDialog</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Use this plan</source>
        <translation>Utiliser ce plan</translation>
    </message>
    <message>
        <source>Tick &quot;Extra payment:&quot;, enter this amount and show this strategy in the chart</source>
        <translation>Cocher «&#xa0;Versement supplémentaire&#xa0;:&#xa0;», saisir ce montant et afficher cette stratégie dans le graphique</translation>
    </message>
    <message>
        <source>To be out of debt in %1 Years and %2 Months
in addition to making minimum payments you will
need to make extra payment of $%3 each month and utilize
our &quot;%4&quot; strategy.</source>
        <translation>Pour être libéré de vos dettes dans %1 an(s) et %2 mois,
vous devrez, en plus des paiements minimums,
verser chaque mois un supplément de $%3 et suivre
notre stratégie «&#xa0;%4&#xa0;».</translation>
    </message>
</context>
<context>
    <name>WhatIfDialog</name>
    <message>
        <source>What if...</source>
        <translation>Et si...</translation>
    </message>
    <message>
        <source>in</source>
        <translation>dans</translation>
    </message>
    <message>
        <source>years and</source>
        <translation>ans et</translation>
    </message>
    <message>
        <source>month?</source>
        <translation>mois&#xa0;?</translation>
    </message>
    <message>
        <source>Use Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>What if I want to be out of debt</source>
        <translation>Et si je voulais être libéré de mes dettes</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>To pay off your debt in 0 years and 0 months
you need to have $%1. If you do not have this money,
please enter different time period.</source>
        <translation>Pour rembourser vos dettes en 0 an et 0 mois,
il vous faut $%1. Si vous n&apos;avez pas cette somme,
veuillez saisir une autre durée.</translation>
    </message>
</context>
<context>
    <name>WhatIfSolver</name>
    <message>
        <source>The period must be at least one month</source>
        <translation>La durée doit être d&apos;au moins un mois</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes no extra payment</source>
        <translation>«&#xa0;%1&#xa0;» ne prévoit pas de versement supplémentaire</translation>
    </message>
    <message>
        <source>No extra payment up to $%1 a month pays off all debts in %2 months</source>
        <translation>Aucun versement supplémentaire jusqu&apos;à $%1 par mois ne rembourse toutes les dettes en %2 mois</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>Plans how to pay off your debts fastest and cheapest.</source>
        <translation>Planifie le remboursement le plus rapide et le moins cher de vos dettes.</translation>
    </message>
    <message>
        <source>The data file (.pqd) to open instead of the document last used; without it, the environment variable PAYQUELL_DATA may name one.</source>
        <translation>Le fichier de données (.pqd) à ouvrir à la place du dernier document utilisé&#xa0;; sans cette option, la variable d&apos;environnement PAYQUELL_DATA peut en désigner un.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of the option --data FILE in the help.</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; a data file is named with --data FILE.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;»&#xa0;; un fichier de données se désigne avec --data FICHIER.</translation>
    </message>
</context>
</TS>
