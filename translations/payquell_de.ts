<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>version %1</source>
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
    <name>DebtPage</name>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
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
    <name>QValidator</name>
    <message>
        <source>The data file cannot store %1. Please use other characters.</source>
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
</TS>
