<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AmortizationReport</name>
    <message>
        <source>Your Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining</source>
        <extracomment>The upper line of the heading &quot;Remaining Balance&quot;, over two lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <comment>remaining</comment>
        <extracomment>The lower line of the heading &quot;Remaining Balance&quot;, over two lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Interest Paid:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amortization schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit Payoff Schedule for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Plan</source>
        <extracomment>The heading of the chosen method&apos;s side: %1 is the method&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not paid off within %1 years:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no totals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarNames</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A month and its year as a title: %1 is the month&apos;s name, %2 the year.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarPlan</name>
    <message>
        <source>Not paid off within %1 years: the payments shown end where the plan was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days prior the due date must be from 0 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarReport</name>
    <message>
        <source>continued below</source>
        <extracomment>The last line of a day&apos;s cell whose payments go on in the note under the grid.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, continued:</source>
        <extracomment>The heading of a note under the grid: %1 is the month&apos;s short name, %2 the day.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment Calendar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreditorsView</name>
    <message>
        <source>Debt Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Min.Pmt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt Cons. Pmt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current APR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt Cons. APR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 Debt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 Debts)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the debt &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFileResult</name>
    <message>
        <source>a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a minimum payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a debt consolidation payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an APR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a debt consolidation APR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a due day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its number of debts is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n bytes follow its User Info</source>
        <comment>%n byte follows its User Info</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>debt %1 has %2 that is not a finite number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debt %1 has %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is damaged: %2. Nothing was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is incomplete: not even its number of debts could be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; is incomplete: %2 of %n debts could be read.</source>
        <comment>The file &quot;%1&quot; is incomplete: %2 of %n debt could be read.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is incomplete: its User Info could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; is incomplete: %2 of %n debts could be read, but not the User Info.</source>
        <comment>The file &quot;%1&quot; is incomplete: %2 of %n debt could be read, but not the User Info.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be saved: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtChecks</name>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Min.Pmt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt Consolidation Pmt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current APR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt Consolidation APR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A debt name cannot hold %1. Please remove it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A debt name cannot hold %1. Please remove them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file cannot store %1. Please use other characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A debt name can have at most %1 characters; this one has %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in your creditors list. Please use different name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must fill in this field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be more than %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter number between 1 and 31.
This is a day of the month when your payment is due.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minimum payment is too low.
You would not be able to pay off your debt.
Please try monthly payments higher than: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The debt consolidation is too low.
You would not be able to pay off your debt.
Please try monthly payments higher than: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtDialog</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Min.Pmt.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt Consolidation Pmt.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current APR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt Consolidation APR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtName</name>
    <message>
        <source>a tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a carriage return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtPage</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What If...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Mo. Pmt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra payment: not an amount from 0 to %1; planned as 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start year: not a year from %1 to %2; the results are not updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An amount from 0 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A year from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtraPaymentGraph</name>
    <message>
        <source>Extra payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months to pay off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your extra payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra monthly payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your extra payment (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra payment: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create a temporary file beside %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphsPage</name>
    <message>
        <source>Time Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Amount Paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Interest Paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph Type</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LostMoneyDialog</name>
    <message>
        <source>Stop Losing YOUR Money!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES, I want to stop losing money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web page %1 could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategies Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start year must be between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payquell data files (*.pqd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt information has changed. Save information first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] - Payquell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read whole when it was loaded. Saving replaces what it holds with what the window shows.
Save over it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 1 debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 debts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace %1 of %2 with %3 of %4?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid number. Please correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
(%1 more like this)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NeverEndingPlanText</name>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every method but %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>both debt consolidation methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every method but %1 and the two debt consolidation methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under %1, %2 cannot be worked out: a month&apos;s figures are not numbers. Please check its values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under %1, %2 cannot be worked out: a month&apos;s figures are not numbers. Please check their values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under %1, %2 is never paid off: the minimum payment does not cover a month&apos;s interest. Please raise it above a month&apos;s interest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under %1, %2 are never paid off: the minimum payment does not cover a month&apos;s interest. Please raise them above a month&apos;s interest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under %1, %2 is never paid off: the consolidation payment does not cover a month&apos;s interest at the consolidation APR. Please raise that payment above a month&apos;s interest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under %1, %2 are never paid off: the consolidation payment does not cover a month&apos;s interest at the consolidation APR. Please raise those payments above a month&apos;s interest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under %1, %2 is never paid off: its payment does not cover a month&apos;s interest. Please raise it above a month&apos;s interest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under %1, %2 are never paid off: their payments do not cover a month&apos;s interest. Please raise them above a month&apos;s interest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under %1, whose payment shrinks with the balance, %2 is not paid off within %3 years: the payment stays barely above a month&apos;s interest. A higher minimum payment shortens it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under %1, whose payment shrinks with the balance, %2 are not paid off within %3 years: the payment stays barely above a month&apos;s interest. A higher minimum payment shortens it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under %1, %2 is not paid off within %3 years: its payment is too small. Please raise it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under %1, %2 are not paid off within %3 years: their payments are too small. Please raise them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No method pays off within %1 years, so the tables show no figures (%2) and the charts stay empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not pay off within %2 years, so no savings plan and no lost money can be worked out (shown as %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not pay off within %2 years, so the tables show no figures for it and the charts leave it out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 do not pay off within %2 years, so the tables show no figures for them and the charts leave them out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverviewBand</name>
    <message>
        <source>Payoff Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategies </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to pay off all debts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total amount paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best method for this criterion is in bold, with a star by its value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PayoffComparisonChart</name>
    <message>
        <source>Payoff Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Strategy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PayoffMethod</name>
    <message>
        <source>Lowest balance first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest balance first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest rate first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest minimum pmt first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest min. pmt first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt Consolidation Largest Pmt First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt Consolidation Smallest Pmt First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest term debt first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest term debt first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disburse extra funds equally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brell&apos;s method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum payments only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportExports</name>
    <message>
        <source>The calendar cannot be exported: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportPreviewWindow</name>
    <message>
        <source>Fit page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>After the page box of the preview: &quot;Page [3] of 10&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportPrinting</name>
    <message>
        <source>No printer is installed, so the report cannot be printed.
Use &quot;Preview&quot; and &quot;Save as PDF...&quot; to keep it as a file instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing &quot;%1&quot;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be printed on &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot;...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportRendering</name>
    <message>
        <source>The PDF file &quot;%1&quot; was not written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportsPage</name>
    <message>
        <source>Amortization Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only for One Creditor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to calendar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days prior the due date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as RTF...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over %1 years</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsPage</name>
    <message>
        <source>   Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Total Savings Plan</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment Fund APR, (yearly,%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment Fund APR, (monthly,%)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharedTexts</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 why it could not be written (&quot;Disk full&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n months or %1 years</source>
        <comment>%n month or %1 years</comment>
        <extracomment>%n is the number of months, %1 the same time in years, with one decimal.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorableTextValidator</name>
    <message>
        <source>The data file cannot store %1. Please use other characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StrategyGrid</name>
    <message>
        <source> Method</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummaryDocument</name>
    <message>
        <source>not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over %1</source>
        <extracomment>A lower bound of a time: &quot;over 500.0&quot; (years) or &quot;over 6000&quot; (months).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummaryOutput</name>
    <message>
        <source>Save as RTF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as RTF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich text files (*.rtf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can look at the summary in the preview, or keep it as a PDF or RTF file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>   Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Time to pay off all debts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Total amount paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Interest paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APR Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greatest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Least</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummaryPrinting</name>
    <message>
        <source>Cannot open &quot;datsummary&quot; file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed, so the summary cannot be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print command &quot;%1&quot; failed, so the summary may not have been printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create a temporary folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The summary cannot be printed: the print command &quot;%1&quot; was not found or could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummaryReport</name>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total amount paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payoff method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to pay off all debts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Savings Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Min.Pmt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt Cons. Pmt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current APR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt Cons. APR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TermsChecks</name>
    <message>
        <source>The month must be between 1 and 12.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The year must be between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The introductory APR must be between 0 and %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last month of the introductory rate is not valid: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fee must be between 0 and %1 percent of the balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plan can have at most %1 one-time payments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plan can have at most %1 changes of the extra payment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A one-time payment&apos;s month is not valid: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The one-time payment of %1 must be between -%2 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The one-time payment of %1 cannot be 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A change of the extra payment has a month that is not valid: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The extra payment from %1 must be between 0 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The extra payment changes twice in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserInfoPage</name>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WealthBox</name>
    <message>
        <source>No amount: the savings plan rests on a run that does not pay off within %1 years.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your wealth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is how 
much money 
you have already 
lost by putting off 
this plan 
since you 
first saw it:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don’t wait 
any longer! 
Act now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhatIfAnswerDialog</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick &quot;Extra payment:&quot;, enter this amount and show this strategy in the chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To be out of debt in %1 Years and %2 Months
in addition to making minimum payments you will
need to make extra payment of $%3 each month and utilize
our &quot;%4&quot; strategy.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhatIfDialog</name>
    <message>
        <source>What if...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>years and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What if I want to be out of debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To pay off your debt in 0 years and 0 months
you need to have $%1. If you do not have this money,
please enter different time period.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhatIfSolver</name>
    <message>
        <source>The period must be at least one month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes no extra payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No extra payment up to $%1 a month pays off all debts in %2 months</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>Plans how to pay off your debts fastest and cheapest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file (.pqd) to open instead of the document last used; without it, the environment variable PAYQUELL_DATA may name one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of the option --data FILE in the help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; a data file is named with --data FILE.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
