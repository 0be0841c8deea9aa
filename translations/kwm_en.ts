<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>kwm</name>
    <message>
        <source>Eingangsrechnungsbuch</source>
        <translation>Incoming invoice book</translation>
    </message>
    <message>
        <source>Rechnungsdaten</source>
        <translation>Invoice data</translation>
    </message>
    <message>
        <source>Informationen zur Rechnung</source>
        <translation>Invoice information</translation>
    </message>
    <message>
        <source>Zahlungen</source>
        <translation>Payments</translation>
    </message>
    <message>
        <source>Kostentraegerbuchungen</source>
        <translation>Cost carrier bookings</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Loeschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zahlung erfassen</source>
        <translation>Record payment</translation>
    </message>
    <message>
        <source>Offene Verbindlichkeiten</source>
        <translation>Open liabilities</translation>
    </message>
    <message>
        <source>Termin</source>
        <translation>Appointment</translation>
    </message>
    <message>
        <source>Kostentraeger</source>
        <translation>Cost carrier</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Bearbeitungsreihenfolge festlegen</source>
        <translation>Set edit order</translation>
    </message>
    <message>
        <source>Bitte warten...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Bestaetigung</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Ignorieren</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>&amp;Alle</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>A&amp;lle Nein</source>
        <translation>N&amp;o to all</translation>
    </message>
    <message>
        <source>A&amp;lle Ja</source>
        <translation>Yes to &amp;all</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
</TS>
