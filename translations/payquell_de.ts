<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>AmortizationReport</name>
    <message>
        <source>Your Plan</source>
        <translation>Ihr Plan</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Remaining</source>
        <extracomment>The upper line of the heading &quot;Remaining Balance&quot;, over two lines.</extracomment>
        <translation>Rest-</translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>remaining</comment>
        <extracomment>The lower line of the heading &quot;Remaining Balance&quot;, over two lines.</extracomment>
        <translation>schuld</translation>
    </message>
    <message>
        <source>Total Payment:</source>
        <translation>Gesamtzahlung:</translation>
    </message>
    <message>
        <source>Total Interest Paid:</source>
        <translation>Zinsen gesamt:</translation>
    </message>
    <message>
        <source>Amortization schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Credit Payoff Schedule for</source>
        <translation>Tilgungsplan für</translation>
    </message>
    <message>
        <source>%1 Plan</source>
        <extracomment>The heading of the chosen method&apos;s side: %1 is the method&apos;s name.</extracomment>
        <translation>Plan: %1</translation>
    </message>
    <message>
        <source>Not paid off within %1 years:</source>
        <translation>In %1 Jahren nicht getilgt:</translation>
    </message>
    <message>
        <source>no totals.</source>
        <translation>keine Summen.</translation>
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
        <translation>In %1 Jahren nicht getilgt: Die Zahlungen enden dort, wo die Berechnung abgebrochen wurde.</translation>
    </message>
    <message>
        <source>Days prior the due date must be from 0 to %1.</source>
        <translation>Die Tage vor dem Fälligkeitstag müssen zwischen 0 und %1 liegen.</translation>
    </message>
</context>
<context>
    <name>CalendarReport</name>
    <message>
        <source>continued below</source>
        <extracomment>The last line of a day&apos;s cell whose payments go on in the note under the grid.</extracomment>
        <translation>weiter unten</translation>
    </message>
    <message>
        <source>%1 %2, continued:</source>
        <extracomment>The heading of a note under the grid: %1 is the month&apos;s short name, %2 the day.</extracomment>
        <translation>%2. %1, Fortsetzung:</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>Payment Calendar</source>
        <translation>Zahlungskalender</translation>
    </message>
</context>
<context>
    <name>CreditorsView</name>
    <message>
        <source>Debt Name</source>
        <translation>Schuld</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Current Min.Pmt.</source>
        <translation>Akt. Mindestzahlung</translation>
    </message>
    <message>
        <source>Debt Cons. Pmt.</source>
        <translation>Umschuldungsrate</translation>
    </message>
    <message>
        <source>Current APR</source>
        <translation>Akt. Jahreszins</translation>
    </message>
    <message>
        <source>Debt Cons. APR</source>
        <translation>Umschuldungszins</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Due Day</source>
        <translation>Fälligkeitstag</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the debt &quot;%1&quot;?</source>
        <translation>Möchten Sie die Schuld „%1“ wirklich löschen?</translation>
    </message>
    <message numerus="yes">
        <source>(%n Debts)</source>
        <comment>(%n Debt)</comment>
        <translation>
            <numerusform>(%n Schuld)</numerusform>
            <numerusform>(%n Schulden)</numerusform>
        </translation>
    </message>
    <message>
        <source>Paid off</source>
        <translation>Getilgt</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>The method of the payoff comparison, whose figures &quot;Paid off&quot; and &quot;Interest&quot; show</source>
        <translation>Die Methode des Tilgungsvergleichs, deren Zahlen „Getilgt“ und „Zinsen“ zeigen</translation>
    </message>
    <message>
        <source>under &quot;%1&quot;</source>
        <extracomment>Under the &quot;Paid off&quot; and &quot;Interest&quot; columns: %1 is the method whose figures they show.</extracomment>
        <translation>bei „%1“</translation>
    </message>
</context>
<context>
    <name>DataFileResult</name>
    <message>
        <source>a name</source>
        <translation>der Name</translation>
    </message>
    <message>
        <source>a balance</source>
        <translation>der Saldo</translation>
    </message>
    <message>
        <source>a minimum payment</source>
        <translation>die Mindestzahlung</translation>
    </message>
    <message>
        <source>a debt consolidation payment</source>
        <translation>die Umschuldungsrate</translation>
    </message>
    <message>
        <source>an APR</source>
        <translation>der Jahreszins</translation>
    </message>
    <message>
        <source>a debt consolidation APR</source>
        <translation>der Umschuldungszins</translation>
    </message>
    <message>
        <source>an order</source>
        <translation>die Reihenfolge</translation>
    </message>
    <message>
        <source>a due day</source>
        <translation>der Fälligkeitstag</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>ein Wert</translation>
    </message>
    <message>
        <source>its number of debts is %1</source>
        <translation>die Anzahl der Schulden ist %1</translation>
    </message>
    <message>
        <source>debt %1 has %2 that is not a finite number</source>
        <translation>bei Schuld %1 ist %2 keine endliche Zahl</translation>
    </message>
    <message>
        <source>debt %1 has %2 of %3</source>
        <translation>bei Schuld %1 ist %2 %3</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is damaged: %2. Nothing was loaded.</source>
        <translation>Die Datei „%1“ ist beschädigt: %2. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is incomplete: not even its number of debts could be read.</source>
        <translation>Die Datei „%1“ ist unvollständig: Nicht einmal die Anzahl der Schulden konnte gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; is incomplete: %2 of %n debts could be read.</source>
        <comment>The file &quot;%1&quot; is incomplete: %2 of %n debt could be read.</comment>
        <translation>
            <numerusform>Die Datei „%1“ ist unvollständig (gelesene Schulden: %2 von %n).</numerusform>
            <numerusform>Die Datei „%1“ ist unvollständig (gelesene Schulden: %2 von %n).</numerusform>
        </translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is incomplete: its User Info could not be read.</source>
        <translation>Die Datei „%1“ ist unvollständig: Die Benutzerdaten konnten nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; is incomplete: %2 of %n debts could be read, but not the User Info.</source>
        <comment>The file &quot;%1&quot; is incomplete: %2 of %n debt could be read, but not the User Info.</comment>
        <translation>
            <numerusform>Die Datei „%1“ ist unvollständig (gelesene Schulden: %2 von %n): Die Benutzerdaten konnten nicht gelesen werden.</numerusform>
            <numerusform>Die Datei „%1“ ist unvollständig (gelesene Schulden: %2 von %n): Die Benutzerdaten konnten nicht gelesen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be saved: %2.</source>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>DebtChecks</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Debt Name</source>
        <translation>Name der Schuld</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Current Min.Pmt.</source>
        <translation>Akt. Mindestzahlung</translation>
    </message>
    <message>
        <source>Debt Consolidation Pmt.</source>
        <translation>Umschuldungsrate</translation>
    </message>
    <message>
        <source>Current APR</source>
        <translation>Akt. Jahreszins</translation>
    </message>
    <message>
        <source>Debt Consolidation APR</source>
        <translation>Umschuldungszins</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Pay Date</source>
        <translation>Fälligkeitstag</translation>
    </message>
    <message>
        <source>A debt name cannot hold %1. Please remove it.</source>
        <translation>Der Name einer Schuld darf kein Steuerzeichen enthalten (hier: %1). Bitte entfernen Sie es.</translation>
    </message>
    <message>
        <source>A debt name cannot hold %1. Please remove them.</source>
        <translation>Der Name einer Schuld darf keine Steuerzeichen enthalten (hier: %1). Bitte entfernen Sie sie.</translation>
    </message>
    <message>
        <source>The data file cannot store %1. Please use other characters.</source>
        <translation>Die Datendatei kann %1 nicht speichern. Bitte verwenden Sie andere Zeichen.</translation>
    </message>
    <message>
        <source>A debt name can have at most %1 characters; this one has %2.</source>
        <translation>Der Name einer Schuld darf höchstens %1 Zeichen lang sein; dieser hat %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in your creditors list. Please use different name</source>
        <translation>„%1“ steht bereits in Ihrer Gläubigerliste. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>You must fill in this field.</source>
        <translation>Bitte füllen Sie dieses Feld aus.</translation>
    </message>
    <message>
        <source>Please enter a valid value.</source>
        <translation>Bitte geben Sie einen gültigen Wert ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be negative.</source>
        <translation>„%1“ darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be more than %2.</source>
        <translation>„%1“ darf nicht größer als %2 sein.</translation>
    </message>
    <message>
        <source>Please enter number between 1 and 31.
This is a day of the month when your payment is due.</source>
        <translation>Bitte geben Sie eine Zahl zwischen 1 und 31 ein.
Das ist der Tag im Monat, an dem Ihre Zahlung fällig ist.</translation>
    </message>
    <message>
        <source>The minimum payment is too low.
You would not be able to pay off your debt.
Please try monthly payments higher than: %1</source>
        <translation>Die Mindestzahlung ist zu niedrig.
Damit könnten Sie Ihre Schuld nie tilgen.
Bitte versuchen Sie es mit einer Monatsrate über: %1</translation>
    </message>
    <message>
        <source>The debt consolidation is too low.
You would not be able to pay off your debt.
Please try monthly payments higher than: %1</source>
        <translation>Die Umschuldungsrate ist zu niedrig.
Damit könnten Sie Ihre Schuld nie tilgen.
Bitte versuchen Sie es mit einer Monatsrate über: %1</translation>
    </message>
</context>
<context>
    <name>DebtDialog</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Debt Name:</source>
        <translation>Name der Schuld:</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Saldo:</translation>
    </message>
    <message>
        <source>Current Min.Pmt.:</source>
        <translation>Akt. Mindestzahlung:</translation>
    </message>
    <message>
        <source>Debt Consolidation Pmt.:</source>
        <translation>Umschuldungsrate:</translation>
    </message>
    <message>
        <source>Current APR:</source>
        <translation>Akt. Jahreszins:</translation>
    </message>
    <message>
        <source>Debt Consolidation APR:</source>
        <translation>Umschuldungszins:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Reihenfolge:</translation>
    </message>
    <message>
        <source>Pay Date:</source>
        <translation>Fälligkeitstag:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Konditionen</translation>
    </message>
    <message>
        <source>The payment kind, an introductory rate and a one-time fee</source>
        <translation>Zahlungsart, Einführungszins und einmalige Gebühr</translation>
    </message>
</context>
<context>
    <name>DebtName</name>
    <message>
        <source>a tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>a carriage return</source>
        <translation>Wagenrücklauf</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation>Steuerzeichen %1</translation>
    </message>
</context>
<context>
    <name>DebtPage</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>What If...</source>
        <translation>Was wäre, wenn...</translation>
    </message>
    <message>
        <source>Extra payment:</source>
        <translation>Sondertilgung:</translation>
    </message>
    <message>
        <source>Total Mo. Pmt</source>
        <translation>Monatsrate gesamt</translation>
    </message>
    <message>
        <source>Start From:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <source>Extra payment: not an amount from 0 to %1; planned as 0.</source>
        <translation>Sondertilgung: kein Betrag zwischen 0 und %1; es wird mit 0 gerechnet.</translation>
    </message>
    <message>
        <source>Start year: not a year from %1 to %2; the results are not updated.</source>
        <translation>Anfangsjahr: kein Jahr zwischen %1 und %2; die Ergebnisse werden nicht aktualisiert.</translation>
    </message>
    <message>
        <source>An amount from 0 to %1</source>
        <translation>Ein Betrag zwischen 0 und %1</translation>
    </message>
    <message>
        <source>A year from %1 to %2</source>
        <translation>Ein Jahr zwischen %1 und %2</translation>
    </message>
</context>
<context>
    <name>DebtTermsSection</name>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Under &quot;Minimum payments only&quot; the payment shrinks with the balance.</source>
        <translation>Bei „Nur Mindestzahlungen“ sinkt die Zahlung mit dem Saldo.</translation>
    </message>
    <message>
        <source>Installment</source>
        <translation>Ratenkredit</translation>
    </message>
    <message>
        <source>The payment stays the minimum payment until the debt is paid off (a car, student or home loan).</source>
        <translation>Die Zahlung bleibt die Mindestzahlung, bis die Schuld getilgt ist (Auto-, Studien- oder Baukredit).</translation>
    </message>
    <message>
        <source>Introductory rate</source>
        <translation>Einführungszins</translation>
    </message>
    <message>
        <source>An APR that applies up to a month; after it the debt&apos;s own APR applies.</source>
        <translation>Ein Jahreszins, der bis zu einem Monat gilt; danach gilt der eigene Jahreszins der Schuld.</translation>
    </message>
    <message>
        <source>Deferred interest</source>
        <translation>Aufgeschobene Zinsen</translation>
    </message>
    <message>
        <source>When the balance is not paid off by the end of the introductory rate, the interest the debt&apos;s own APR would have charged since the plan&apos;s start is added in the month after it.</source>
        <translation>Ist der Saldo am Ende des Einführungszinses nicht getilgt, werden die Zinsen, die der eigene Jahreszins seit Planbeginn berechnet hätte, im Monat danach aufgeschlagen.</translation>
    </message>
    <message>
        <source>In percent of the balance, added in the first month (a balance transfer).</source>
        <translation>In Prozent des Saldos, im ersten Monat aufgeschlagen (eine Saldoübertragung).</translation>
    </message>
    <message>
        <source>Payment kind:</source>
        <translation>Zahlungsart:</translation>
    </message>
    <message>
        <source>Introductory APR:</source>
        <translation>Einführungszins:</translation>
    </message>
    <message>
        <source>Applies through:</source>
        <translation>Gilt bis einschließlich:</translation>
    </message>
    <message>
        <source>One-time fee:</source>
        <translation>Einmalige Gebühr:</translation>
    </message>
</context>
<context>
    <name>ExtraPaymentGraph</name>
    <message>
        <source>Extra payment</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Months to pay off</source>
        <translation>Monate bis zur Tilgung</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Gezahlte Zinsen</translation>
    </message>
    <message>
        <source>Your extra payment</source>
        <translation>Ihre Sondertilgung</translation>
    </message>
    <message>
        <source>Extra monthly payment</source>
        <translation>Monatliche Sondertilgung</translation>
    </message>
    <message>
        <source>Your extra payment (%1)</source>
        <translation>Ihre Sondertilgung (%1)</translation>
    </message>
    <message>
        <source>Extra payment: %1</source>
        <translation>Sondertilgung: %1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ein-/Ausgabefehler %1</translation>
    </message>
    <message>
        <source>Could not create a temporary file beside %1</source>
        <translation>Neben %1 konnte keine temporäre Datei angelegt werden</translation>
    </message>
</context>
<context>
    <name>GraphsPage</name>
    <message>
        <source>Time Saving</source>
        <translation>Zeitersparnis</translation>
    </message>
    <message>
        <source>Total Amount Paid</source>
        <translation>Gezahlter Gesamtbetrag</translation>
    </message>
    <message>
        <source>Total Interest Paid</source>
        <translation>Gezahlte Zinsen gesamt</translation>
    </message>
    <message>
        <source>Savings Plan</source>
        <translation>Sparplan</translation>
    </message>
    <message>
        <source>Extra payment</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>3D look</source>
        <translation>3D-Ansicht</translation>
    </message>
    <message>
        <source>Graph Type</source>
        <translation>Diagrammart</translation>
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
        <translation>  Sie nutzen dieses Programm seit %1 Monat(en), %2 Tag(en) und
%3 Stunde(n). So viel Zeit ist vergangen, seit Sie zum ersten Mal
gesehen haben, wie viel Geld Sie hätten sparen können.
Hätten Sie schnell gehandelt und gleich mit dem Plan begonnen,
hätten Sie bis zum Ende des Plans ALLEIN AN ZINSEN so viel
mehr verdient, vorausgesetzt, Sie hätten das gesparte Geld
in den Investmentfonds eingezahlt.
Warten Sie nicht länger! Handeln Sie jetzt! Das sind echte
Berechnungen, die Ihr Computer auf Grundlage Ihrer Angaben
zu IHREN Schulden angestellt hat.
Wollen Sie weitere %4 verlieren?
Hören Sie auf, Geld zu verschenken, das Sie verdienen können,
einfach indem Sie Ihre Schulden klug zurückzahlen.</translation>
    </message>
</context>
<context>
    <name>LostMoneyDialog</name>
    <message>
        <source>Stop Losing YOUR Money!</source>
        <translation>Hören Sie auf, IHR Geld zu verlieren!</translation>
    </message>
    <message>
        <source>YES, I want to stop losing money</source>
        <translation>JA, ich will kein Geld mehr verlieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened.</source>
        <translation>Die Webseite %1 konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Zuletzt verwendete Dateien</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Payquell</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Import data</source>
        <translation>Daten importieren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Payquell</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Schulden</translation>
    </message>
    <message>
        <source>Strategies Summary</source>
        <translation>Strategieübersicht</translation>
    </message>
    <message>
        <source>Savings Plan</source>
        <translation>Sparplan</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>User Info</source>
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>The start year must be between %1 and %2.</source>
        <translation>Das Anfangsjahr muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Payquell data files (*.pqd)</source>
        <translation>Payquell-Datendateien (*.pqd)</translation>
    </message>
    <message>
        <source>Debt information has changed. Save information first?</source>
        <translation>Die Angaben zu Ihren Schulden wurden geändert. Zuerst speichern?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1[*] - Payquell</source>
        <translation>%1[*] - Payquell</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1“ ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read whole when it was loaded. Saving replaces what it holds with what the window shows.
Save over it anyway?</source>
        <translation>Die Datei „%1“ konnte beim Laden nicht vollständig gelesen werden. Beim Speichern wird ihr Inhalt durch das ersetzt, was das Fenster zeigt.
Trotzdem überschreiben?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Replace %1 of %2 with %3 of %4?</source>
        <translation>%1 aus %2 durch %3 aus %4 ersetzen?</translation>
    </message>
    <message>
        <source>Invalid number. Please correct.</source>
        <translation>Ungültige Zahl. Bitte korrigieren Sie sie.</translation>
    </message>
    <message>
        <source>
(%1 more like this)</source>
        <translation>
(%1 weitere dieser Art)</translation>
    </message>
    <message numerus="yes">
        <source>the %n debts</source>
        <comment>the %n debt</comment>
        <translation>
            <numerusform>%n Schuld</numerusform>
            <numerusform>%n Schulden</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>Benutzer&amp;handbuch</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Dieser Monat</translation>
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
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>every method</source>
        <translation>allen Methoden</translation>
    </message>
    <message>
        <source>every method but %1</source>
        <translation>allen Methoden außer %1</translation>
    </message>
    <message>
        <source>both debt consolidation methods</source>
        <translation>beiden Umschuldungsmethoden</translation>
    </message>
    <message>
        <source>every method but %1 and the two debt consolidation methods</source>
        <translation>allen Methoden außer %1 und den beiden Umschuldungsmethoden</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>Under %1, %2 cannot be worked out: a month&apos;s figures are not numbers. Please check its values.</source>
        <translation>Bei %1 lässt sich %2 nicht berechnen: Die Zahlen eines Monats sind keine gültigen Zahlen. Bitte prüfen Sie ihre Werte.</translation>
    </message>
    <message>
        <source>Under %1, %2 cannot be worked out: a month&apos;s figures are not numbers. Please check their values.</source>
        <translation>Bei %1 lassen sich %2 nicht berechnen: Die Zahlen eines Monats sind keine gültigen Zahlen. Bitte prüfen Sie deren Werte.</translation>
    </message>
    <message>
        <source>Under %1, %2 is never paid off: the minimum payment does not cover a month&apos;s interest. Please raise it above a month&apos;s interest.</source>
        <translation>Bei %1 wird %2 nie getilgt: Die Mindestzahlung deckt nicht die Zinsen eines Monats. Bitte erhöhen Sie sie über die Monatszinsen.</translation>
    </message>
    <message>
        <source>Under %1, %2 are never paid off: the minimum payment does not cover a month&apos;s interest. Please raise them above a month&apos;s interest.</source>
        <translation>Bei %1 werden %2 nie getilgt: Die Mindestzahlung deckt nicht die Zinsen eines Monats. Bitte erhöhen Sie sie über die Monatszinsen.</translation>
    </message>
    <message>
        <source>Under %1, %2 is never paid off: the consolidation payment does not cover a month&apos;s interest at the consolidation APR. Please raise that payment above a month&apos;s interest.</source>
        <translation>Bei %1 wird %2 nie getilgt: Die Umschuldungsrate deckt nicht die Zinsen eines Monats zum Umschuldungszins. Bitte erhöhen Sie diese Rate über die Monatszinsen.</translation>
    </message>
    <message>
        <source>Under %1, %2 are never paid off: the consolidation payment does not cover a month&apos;s interest at the consolidation APR. Please raise those payments above a month&apos;s interest.</source>
        <translation>Bei %1 werden %2 nie getilgt: Die Umschuldungsrate deckt nicht die Zinsen eines Monats zum Umschuldungszins. Bitte erhöhen Sie diese Raten über die Monatszinsen.</translation>
    </message>
    <message>
        <source>Under %1, %2 is never paid off: its payment does not cover a month&apos;s interest. Please raise it above a month&apos;s interest.</source>
        <translation>Bei %1 wird %2 nie getilgt: Die Zahlung deckt nicht die Zinsen eines Monats. Bitte erhöhen Sie sie über die Monatszinsen.</translation>
    </message>
    <message>
        <source>Under %1, %2 are never paid off: their payments do not cover a month&apos;s interest. Please raise them above a month&apos;s interest.</source>
        <translation>Bei %1 werden %2 nie getilgt: Die Zahlungen decken nicht die Zinsen eines Monats. Bitte erhöhen Sie sie über die Monatszinsen.</translation>
    </message>
    <message>
        <source>Under %1, whose payment shrinks with the balance, %2 is not paid off within %3 years: the payment stays barely above a month&apos;s interest. A higher minimum payment shortens it.</source>
        <translation>Bei %1 sinkt die Zahlung mit dem Saldo, und so wird %2 nicht innerhalb von %3 Jahren getilgt: Die Zahlung liegt kaum über den Monatszinsen. Eine höhere Mindestzahlung verkürzt die Laufzeit.</translation>
    </message>
    <message>
        <source>Under %1, whose payment shrinks with the balance, %2 are not paid off within %3 years: the payment stays barely above a month&apos;s interest. A higher minimum payment shortens it.</source>
        <translation>Bei %1 sinkt die Zahlung mit dem Saldo, und so werden %2 nicht innerhalb von %3 Jahren getilgt: Die Zahlung liegt kaum über den Monatszinsen. Eine höhere Mindestzahlung verkürzt die Laufzeit.</translation>
    </message>
    <message>
        <source>Under %1, %2 is not paid off within %3 years: its payment is too small. Please raise it.</source>
        <translation>Bei %1 wird %2 nicht innerhalb von %3 Jahren getilgt: Die Zahlung ist zu niedrig. Bitte erhöhen Sie sie.</translation>
    </message>
    <message>
        <source>Under %1, %2 are not paid off within %3 years: their payments are too small. Please raise them.</source>
        <translation>Bei %1 werden %2 nicht innerhalb von %3 Jahren getilgt: Die Zahlungen sind zu niedrig. Bitte erhöhen Sie sie.</translation>
    </message>
    <message>
        <source>No method pays off within %1 years, so the tables show no figures (%2) and the charts stay empty.</source>
        <translation>Keine Methode tilgt die Schulden innerhalb von %1 Jahren; die Tabellen zeigen daher keine Zahlen (%2), und die Diagramme bleiben leer.</translation>
    </message>
    <message>
        <source>%1 does not pay off within %2 years, so no savings plan and no lost money can be worked out (shown as %3).</source>
        <translation>%1 tilgt die Schulden nicht innerhalb von %2 Jahren; daher lassen sich weder Sparplan noch entgangenes Geld berechnen (angezeigt als %3).</translation>
    </message>
    <message>
        <source>%1 does not pay off within %2 years, so the tables show no figures for it and the charts leave it out.</source>
        <translation>%1 tilgt die Schulden nicht innerhalb von %2 Jahren; die Tabellen zeigen dafür daher keine Zahlen, und die Diagramme lassen die Methode aus.</translation>
    </message>
    <message>
        <source>%1 do not pay off within %2 years, so the tables show no figures for them and the charts leave them out.</source>
        <translation>%1 tilgen die Schulden nicht innerhalb von %2 Jahren; die Tabellen zeigen dafür daher keine Zahlen, und die Diagramme lassen diese Methoden aus.</translation>
    </message>
</context>
<context>
    <name>OverviewBand</name>
    <message>
        <source>Payoff Comparison</source>
        <translation>Tilgungsvergleich</translation>
    </message>
    <message>
        <source>3D look</source>
        <translation>3D-Ansicht</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Strategies </source>
        <translation>Strategien </translation>
    </message>
    <message>
        <source>Time to pay off all debts</source>
        <translation>Dauer bis zur Tilgung aller Schulden</translation>
    </message>
    <message>
        <source>Total amount paid</source>
        <translation>Gezahlter Gesamtbetrag</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Gezahlte Zinsen</translation>
    </message>
    <message>
        <source>The best method for this criterion is in bold, with a star by its value</source>
        <translation>Die beste Methode für dieses Kriterium steht in Fettschrift, mit einem Stern neben ihrem Wert</translation>
    </message>
</context>
<context>
    <name>PayoffComparisonChart</name>
    <message>
        <source>Payoff Comparison</source>
        <translation>Tilgungsvergleich</translation>
    </message>
    <message>
        <source>Your Strategy</source>
        <translation>Ihre Strategie</translation>
    </message>
    <message>
        <source>Selected Strategy</source>
        <translation>Gewählte Strategie</translation>
    </message>
</context>
<context>
    <name>PayoffMethod</name>
    <message>
        <source>Lowest balance first</source>
        <translation>Niedrigster Saldo zuerst</translation>
    </message>
    <message>
        <source>Highest balance first</source>
        <translation>Höchster Saldo zuerst</translation>
    </message>
    <message>
        <source>Highest rate first</source>
        <translation>Höchster Zinssatz zuerst</translation>
    </message>
    <message>
        <source>Smallest minimum pmt first</source>
        <translation>Kleinste Mindestzahlung zuerst</translation>
    </message>
    <message>
        <source>Largest min. pmt first</source>
        <translation>Größte Mindestzahlung zuerst</translation>
    </message>
    <message>
        <source>Debt Consolidation Largest Pmt First</source>
        <translation>Umschuldung, größte Rate zuerst</translation>
    </message>
    <message>
        <source>Debt Consolidation Smallest Pmt First</source>
        <translation>Umschuldung, kleinste Rate zuerst</translation>
    </message>
    <message>
        <source>Shortest term debt first</source>
        <translation>Kürzeste Laufzeit zuerst</translation>
    </message>
    <message>
        <source>Largest term debt first</source>
        <translation>Längste Laufzeit zuerst</translation>
    </message>
    <message>
        <source>Disburse extra funds equally</source>
        <translation>Sondertilgung gleich verteilen</translation>
    </message>
    <message>
        <source>Brell&apos;s method</source>
        <translation>Brell-Methode</translation>
    </message>
    <message>
        <source>User specified</source>
        <translation>Eigene Reihenfolge</translation>
    </message>
    <message>
        <source>Minimum payments only</source>
        <translation>Nur Mindestzahlungen</translation>
    </message>
</context>
<context>
    <name>PlanChangesPanel</name>
    <message>
        <source>Plan changes</source>
        <translation>Planänderungen</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Change</source>
        <comment>the list&apos;s column: what changes</comment>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Extra from then on</source>
        <translation>Sondertilgung ab dann</translation>
    </message>
    <message>
        <source>One-time payment</source>
        <translation>Einmalzahlung</translation>
    </message>
    <message>
        <source>Paid in that month on top of the plan and spent by the method&apos;s rule; a negative amount is a month in which less extra can be paid</source>
        <translation>In diesem Monat zusätzlich gezahlt und nach der Regel der Methode verteilt; ein negativer Betrag ist ein Monat, in dem weniger zusätzlich gezahlt werden kann</translation>
    </message>
    <message>
        <source>Extra payment from</source>
        <translation>Sondertilgung ab</translation>
    </message>
    <message>
        <source>From that month on, the extra payment is this amount</source>
        <translation>Ab diesem Monat ist die Sondertilgung dieser Betrag</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>ReportExports</name>
    <message>
        <source>The calendar cannot be exported: %1.</source>
        <translation>Der Kalender kann nicht exportiert werden: %1.</translation>
    </message>
    <message>
        <source>Export to calendar</source>
        <translation>In Kalender exportieren</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>Payment Calendar</source>
        <translation>Zahlungskalender</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Dieser Monat</translation>
    </message>
</context>
<context>
    <name>ReportPreviewWindow</name>
    <message>
        <source>Fit page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>After the page box of the preview: &quot;Page [3] of 10&quot;.</extracomment>
        <translation>von %1</translation>
    </message>
</context>
<context>
    <name>ReportPrinting</name>
    <message>
        <source>No printer is installed, so the report cannot be printed.
Use &quot;Preview&quot; and &quot;Save as PDF...&quot; to keep it as a file instead.</source>
        <translation>Es ist kein Drucker eingerichtet, daher kann der Bericht nicht gedruckt werden.
Mit „Vorschau“ und „Als PDF speichern...“ können Sie ihn stattdessen als Datei aufbewahren.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Printing &quot;%1&quot;...</source>
        <translation>„%1“ wird gedruckt...</translation>
    </message>
    <message>
        <source>The report could not be printed on &quot;%1&quot;.</source>
        <translation>Der Bericht konnte nicht auf „%1“ gedruckt werden.</translation>
    </message>
    <message>
        <source>Print &quot;%1&quot;</source>
        <translation>„%1“ drucken</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot;...</source>
        <translation>„%1“ wird gespeichert...</translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The PDF file &quot;%1&quot; was not written.</source>
        <translation>Die PDF-Datei „%1“ wurde nicht geschrieben.</translation>
    </message>
</context>
<context>
    <name>ReportsPage</name>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Only for One Creditor</source>
        <translation>Nur für einen Gläubiger</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>Als CSV exportieren...</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Payment Calendar</source>
        <translation>Zahlungskalender</translation>
    </message>
    <message>
        <source>Export to calendar...</source>
        <translation>In Kalender exportieren...</translation>
    </message>
    <message>
        <source>Days prior the due date</source>
        <translation>Tage vor dem Fälligkeitstag</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Print Summary</source>
        <translation>Zusammenfassung drucken</translation>
    </message>
    <message>
        <source>Save as RTF...</source>
        <translation>Als RTF speichern...</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>over %1 years</source>
        <translation>über %1 Jahre</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <comment>%n month</comment>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months, %1</source>
        <comment>%n month, %1</comment>
        <extracomment>When a method leaves the user debt-free: %n months from the plan&apos;s start, %1 the month of the last payment (&quot;58 months, Oct 2031&quot;).</extracomment>
        <translation>
            <numerusform>%n Monat, %1</numerusform>
            <numerusform>%n Monate, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavingsPage</name>
    <message>
        <source>   Method</source>
        <translation>   Methode</translation>
    </message>
    <message>
        <source>   Total Savings Plan</source>
        <translation>   Sparplan gesamt</translation>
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
        <translation>Der Sparplan zeigt, wie viel Sie sparen können, wenn Sie eine
unserer Tilgungsstrategien nutzen, statt Ihre Schulden ohne 
Strategie abzuzahlen. Wenn Sie Ihr Geld nicht einfach dem 
Gläubiger überlassen, sondern mit einer unserer Strategien Ihre 
Schulden früher tilgen und das so gesparte Geld zum angegebenen 
Jahreszins in einen Investmentfonds einzahlen, kommt bis zu dem 
Zeitpunkt, an dem Sie mit reinen Mindestzahlungen schuldenfrei 
wären, dieser Betrag zusammen.</translation>
    </message>
    <message>
        <source>Investment Fund APR, (yearly,%)</source>
        <translation>Zinssatz des Investmentfonds (jährlich, %)</translation>
    </message>
    <message>
        <source>Investment Fund APR, (monthly,%)</source>
        <translation>Zinssatz des Investmentfonds (monatlich, %)</translation>
    </message>
</context>
<context>
    <name>SharedTexts</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 why it could not be written (&quot;Disk full&quot;).</extracomment>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n months or %1 years</source>
        <comment>%n month or %1 years</comment>
        <extracomment>%n is the number of months, %1 the same time in years, with one decimal.</extracomment>
        <translation>
            <numerusform>%n Monat oder %1 Jahre</numerusform>
            <numerusform>%n Monate oder %1 Jahre</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorableTextValidator</name>
    <message>
        <source>The data file cannot store %1. Please use other characters.</source>
        <translation>Die Datendatei kann %1 nicht speichern. Bitte verwenden Sie andere Zeichen.</translation>
    </message>
</context>
<context>
    <name>StrategyGrid</name>
    <message>
        <source> Method</source>
        <translation> Methode</translation>
    </message>
    <message>
        <source> Debt-free</source>
        <translation> Schuldenfrei</translation>
    </message>
</context>
<context>
    <name>SummaryDocument</name>
    <message>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>over %1</source>
        <extracomment>A lower bound of a time: &quot;over 500.0&quot; (years) or &quot;over 6000&quot; (months).</extracomment>
        <translation>über %1</translation>
    </message>
</context>
<context>
    <name>SummaryOutput</name>
    <message>
        <source>Save as RTF...</source>
        <translation>Als RTF speichern...</translation>
    </message>
    <message>
        <source>Save as RTF</source>
        <translation>Als RTF speichern</translation>
    </message>
    <message>
        <source>Rich text files (*.rtf)</source>
        <translation>RTF-Dateien (*.rtf)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>You can look at the summary in the preview, or keep it as a PDF or RTF file.</source>
        <translation>Sie können sich die Zusammenfassung in der Vorschau ansehen oder sie als PDF- oder RTF-Datei aufbewahren.</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>   Method</source>
        <translation>   Methode</translation>
    </message>
    <message>
        <source>   Time to pay off all debts</source>
        <translation>   Dauer bis zur Tilgung</translation>
    </message>
    <message>
        <source>   Total amount paid</source>
        <translation>   Gesamtbetrag</translation>
    </message>
    <message>
        <source>   Interest paid</source>
        <translation>   Zinsen</translation>
    </message>
    <message>
        <source>APR Daily</source>
        <translation>Tägliche Verzinsung</translation>
    </message>
    <message>
        <source>Greatest</source>
        <translation>Höchster Wert</translation>
    </message>
    <message>
        <source>Least</source>
        <translation>Niedrigster Wert</translation>
    </message>
    <message>
        <source>   Debt-free</source>
        <translation>   Schuldenfrei</translation>
    </message>
    <message>
        <source>Interest as lenders charge it</source>
        <translation>Zinsen wie beim Kreditgeber</translation>
    </message>
    <message>
        <source>Monthly: the month&apos;s interest on the opening balance, the payment at the month&apos;s end, as loan statements show it. With &quot;APR Daily&quot;: interest day by day, the payment on the debt&apos;s due day.
Off: each month&apos;s interest is charged after the payment, on what is left.</source>
        <translation>Monatlich: die Zinsen des Monats auf den Anfangssaldo, die Zahlung am Monatsende, wie Kreditauszüge es zeigen. Mit „Tägliche Verzinsung“: Zinsen Tag für Tag, die Zahlung am Fälligkeitstag der Schuld.
Aus: Die Zinsen jedes Monats werden nach der Zahlung auf den Rest berechnet.</translation>
    </message>
</context>
<context>
    <name>SummaryPrinting</name>
    <message>
        <source>Cannot open &quot;datsummary&quot; file.</source>
        <translation>Die Datei „datsummary“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No printer is installed, so the summary cannot be printed.</source>
        <translation>Es ist kein Drucker eingerichtet, daher kann die Zusammenfassung nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The print command &quot;%1&quot; failed, so the summary may not have been printed.</source>
        <translation>Der Druckbefehl „%1“ ist fehlgeschlagen; die Zusammenfassung wurde möglicherweise nicht gedruckt.</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder: %1</source>
        <translation>Es kann kein temporärer Ordner angelegt werden: %1</translation>
    </message>
    <message>
        <source>The summary cannot be printed: the print command &quot;%1&quot; was not found or could not be started.</source>
        <translation>Die Zusammenfassung kann nicht gedruckt werden: Der Druckbefehl „%1“ wurde nicht gefunden oder konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>SummaryReport</name>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Zahlungen</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Extra payment</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Total amount paid</source>
        <translation>Gezahlter Gesamtbetrag</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Gezahlte Zinsen</translation>
    </message>
    <message>
        <source>Paid off</source>
        <translation>Getilgt</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Payoff method</source>
        <translation>Tilgungsmethode</translation>
    </message>
    <message>
        <source>Time to pay off all debts</source>
        <translation>Dauer bis zur Tilgung aller Schulden</translation>
    </message>
    <message>
        <source>Total Savings Plan</source>
        <translation>Sparplan gesamt</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Debt Name</source>
        <translation>Schuld</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Current Min.Pmt.</source>
        <translation>Akt. Mindestzahlung</translation>
    </message>
    <message>
        <source>Debt Cons. Pmt.</source>
        <translation>Umschuldungsrate</translation>
    </message>
    <message>
        <source>Current APR</source>
        <translation>Akt. Jahreszins</translation>
    </message>
    <message>
        <source>Debt Cons. APR</source>
        <translation>Umschuldungszins</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Due Day</source>
        <translation>Fälligkeitstag</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesstaat</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>User Info</source>
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
</context>
<context>
    <name>TermsChecks</name>
    <message>
        <source>The month must be between 1 and 12.</source>
        <translation>Der Monat muss zwischen 1 und 12 liegen.</translation>
    </message>
    <message>
        <source>The year must be between %1 and %2.</source>
        <translation>Das Jahr muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>The introductory APR must be between 0 and %1.</source>
        <translation>Der Einführungszins muss zwischen 0 und %1 liegen.</translation>
    </message>
    <message>
        <source>The last month of the introductory rate is not valid: %1</source>
        <translation>Der letzte Monat des Einführungszinses ist ungültig: %1</translation>
    </message>
    <message>
        <source>The fee must be between 0 and %1 percent of the balance.</source>
        <translation>Die Gebühr muss zwischen 0 und %1 Prozent des Saldos liegen.</translation>
    </message>
    <message>
        <source>A plan can have at most %1 one-time payments.</source>
        <translation>Ein Plan kann höchstens %1 Einmalzahlungen enthalten.</translation>
    </message>
    <message>
        <source>A plan can have at most %1 changes of the extra payment.</source>
        <translation>Ein Plan kann höchstens %1 Änderungen der Sondertilgung enthalten.</translation>
    </message>
    <message>
        <source>A one-time payment&apos;s month is not valid: %1</source>
        <translation>Der Monat einer Einmalzahlung ist ungültig: %1</translation>
    </message>
    <message>
        <source>The one-time payment of %1 must be between -%2 and %2.</source>
        <translation>Die Einmalzahlung für %1 muss zwischen -%2 und %2 liegen.</translation>
    </message>
    <message>
        <source>The one-time payment of %1 cannot be 0.</source>
        <translation>Die Einmalzahlung für %1 darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>A change of the extra payment has a month that is not valid: %1</source>
        <translation>Eine Änderung der Sondertilgung hat einen ungültigen Monat: %1</translation>
    </message>
    <message>
        <source>The extra payment from %1 must be between 0 and %2.</source>
        <translation>Die Sondertilgung ab %1 muss zwischen 0 und %2 liegen.</translation>
    </message>
    <message>
        <source>The extra payment changes twice in %1.</source>
        <translation>Die Sondertilgung ändert sich für %1 zweimal.</translation>
    </message>
</context>
<context>
    <name>ThisMonthPage</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>Als CSV exportieren...</translation>
    </message>
    <message>
        <source>Creditor</source>
        <translation>Gläubiger</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Balance after</source>
        <translation>Saldo danach</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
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
        <translation>%2. %1</translation>
    </message>
    <message>
        <source>%1 (this month)</source>
        <extracomment>The heading of the current month: %1 is the month and its year (&quot;March, 2027&quot;).</extracomment>
        <translation>%1 (dieser Monat)</translation>
    </message>
    <message>
        <source>The plan starts in %1; nothing is planned before it.</source>
        <translation>Der Plan beginnt im %1; davor ist nichts geplant.</translation>
    </message>
    <message>
        <source>Nothing to pay: no debt is owed.</source>
        <translation>Nichts zu zahlen: Es besteht keine Schuld.</translation>
    </message>
    <message>
        <source>Nothing left to pay after the last payment in %1.</source>
        <translation>Nach der letzten Zahlung im %1 ist nichts mehr zu zahlen.</translation>
    </message>
    <message>
        <source>Nothing to pay in this month.</source>
        <translation>In diesem Monat ist nichts zu zahlen.</translation>
    </message>
    <message>
        <source>paid off</source>
        <translation>getilgt</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>What to pay under &quot;%1&quot;</source>
        <translation>Was bei „%1“ zu zahlen ist</translation>
    </message>
    <message>
        <source>Not paid off within %1 years under this method: the payments go on after these months.</source>
        <translation>Mit dieser Methode nicht innerhalb von %1 Jahren getilgt: Die Zahlungen gehen nach diesen Monaten weiter.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The months shown: %1 the first, %2 the last (&quot;March, 2027&quot;).</extracomment>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>ThisMonthReport</name>
    <message>
        <source>This Month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Creditor</source>
        <translation>Gläubiger</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Balance after</source>
        <translation>Saldo danach</translation>
    </message>
</context>
<context>
    <name>UserGuideWindow</name>
    <message>
        <source>Payquell User Guide</source>
        <translation>Payquell-Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>UserInfoPage</name>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesstaat</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
</context>
<context>
    <name>WealthBox</name>
    <message>
        <source>No amount: the savings plan rests on a run that does not pay off within %1 years.</source>
        <translation>Kein Betrag: Der Sparplan beruht auf einer Berechnung, die nicht innerhalb von %1 Jahren tilgt.</translation>
    </message>
    <message>
        <source>Your wealth</source>
        <translation>Ihr Vermögen</translation>
    </message>
    <message>
        <source>This is how 
much money 
you have already 
lost by putting off 
this plan 
since you 
first saw it:</source>
        <translation>So viel Geld 
haben Sie 
bereits verloren, 
weil Sie diesen 
Plan aufschieben, 
seit Sie ihn 
zuerst sahen:</translation>
    </message>
    <message>
        <source>Don’t wait 
any longer! 
Act now!</source>
        <translation>Warten Sie 
nicht länger! 
Handeln Sie jetzt!</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>Was ist das?</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Use this plan</source>
        <translation>Diesen Plan verwenden</translation>
    </message>
    <message>
        <source>Tick &quot;Extra payment:&quot;, enter this amount and show this strategy in the chart</source>
        <translation>„Sondertilgung:“ ankreuzen, diesen Betrag eintragen und diese Strategie im Diagramm zeigen</translation>
    </message>
    <message>
        <source>To be out of debt in %1 Years and %2 Months
in addition to making minimum payments you will
need to make extra payment of $%3 each month and utilize
our &quot;%4&quot; strategy.</source>
        <translation>Um in %1 Jahr(en) und %2 Monat(en) schuldenfrei zu sein,
müssen Sie zusätzlich zu den Mindestzahlungen
jeden Monat eine Sondertilgung von $%3 leisten und
unsere Strategie „%4“ anwenden.</translation>
    </message>
</context>
<context>
    <name>WhatIfDialog</name>
    <message>
        <source>What if...</source>
        <translation>Was wäre, wenn...</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>years and</source>
        <translation>Jahren und</translation>
    </message>
    <message>
        <source>month?</source>
        <translation>Monaten?</translation>
    </message>
    <message>
        <source>Use Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>What if I want to be out of debt</source>
        <translation>Was wäre, wenn ich schuldenfrei sein möchte</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>To pay off your debt in 0 years and 0 months
you need to have $%1. If you do not have this money,
please enter different time period.</source>
        <translation>Um Ihre Schulden in 0 Jahren und 0 Monaten zu tilgen,
brauchen Sie $%1. Wenn Sie dieses Geld nicht haben,
geben Sie bitte einen anderen Zeitraum ein.</translation>
    </message>
</context>
<context>
    <name>WhatIfSolver</name>
    <message>
        <source>The period must be at least one month</source>
        <translation>Der Zeitraum muss mindestens einen Monat betragen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes no extra payment</source>
        <translation>„%1“ sieht keine Sondertilgung vor</translation>
    </message>
    <message>
        <source>No extra payment up to $%1 a month pays off all debts in %2 months</source>
        <translation>Keine Sondertilgung bis $%1 im Monat tilgt alle Schulden in %2 Monaten</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>Plans how to pay off your debts fastest and cheapest.</source>
        <translation>Plant, wie Sie Ihre Schulden am schnellsten und günstigsten tilgen.</translation>
    </message>
    <message>
        <source>The data file (.pqd) to open instead of the document last used; without it, the environment variable PAYQUELL_DATA may name one.</source>
        <translation>Die Datendatei (.pqd), die anstelle des zuletzt verwendeten Dokuments geöffnet wird; ohne diese Option kann die Umgebungsvariable PAYQUELL_DATA eine nennen.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of the option --data FILE in the help.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; a data file is named with --data FILE.</source>
        <translation>Unerwartetes Argument „%1“; eine Datendatei wird mit --data DATEI angegeben.</translation>
    </message>
</context>
</TS>
