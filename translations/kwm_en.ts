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
    <message>
        <source>Datenbankfehler.</source>
        <translation>Database error.</translation>
    </message>
    <message>
        <source>Kann Verzeichnis nicht anlegen: %s</source>
        <translation>Cannot create folder: %s</translation>
    </message>
    <message>
        <source>Bitte warten, die Datenbank ist momentan durch den Benutzer &quot;%s&quot; gesperrt.</source>
        <translation>Please wait, the database is currently locked by user &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Datei &quot;%s&quot; kann nicht gelesen werden.</source>
        <translation>File &quot;%s&quot; cannot be read.</translation>
    </message>
    <message>
        <source>Kann die angegebene Datei nicht finden: %s</source>
        <translation>Cannot find the given file: %s</translation>
    </message>
    <message>
        <source>Fehler beim Starten von &quot;%s&quot;.</source>
        <translation>Error starting &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Fehler beim Beenden von &quot;%s&quot;.</source>
        <translation>Error when &quot;%s&quot; ended.</translation>
    </message>
    <message>
        <source>Die Tabelle ist belegt.</source>
        <translation>The table is in use.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Datenbank.</source>
        <translation>The file is not a database.</translation>
    </message>
    <message>
        <source>Die Datenbankdatei ist beschaedigt.</source>
        <translation>The database file is damaged.</translation>
    </message>
    <message>
        <source>Der Datentraeger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Die Datenbank ist schreibgeschuetzt.</source>
        <translation>The database is read-only.</translation>
    </message>
    <message>
        <source>Die Datenbankdatei kann nicht geoeffnet werden.</source>
        <translation>The database file cannot be opened.</translation>
    </message>
    <message>
        <source>Keine Berechtigung fuer die Datenbankdatei.</source>
        <translation>No permission for the database file.</translation>
    </message>
    <message>
        <source>Lese- oder Schreibfehler in der Datenbankdatei.</source>
        <translation>Read or write error in the database file.</translation>
    </message>
    <message>
        <source>Der Wert verletzt eine Regel der Tabelle.</source>
        <translation>The value violates a rule of the table.</translation>
    </message>
    <message>
        <source>Fehler der Datenbank.</source>
        <translation>Database error.</translation>
    </message>
    <message>
        <source>Verzeichnis &quot;%s&quot; nicht gefunden.</source>
        <translation>Folder &quot;%s&quot; not found.</translation>
    </message>
    <message>
        <source>Datei &quot;%s&quot; nicht gefunden.</source>
        <translation>File &quot;%s&quot; not found.</translation>
    </message>
    <message>
        <source>Mandant</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Der Benutzer &quot;%s&quot; wurde nicht in der Konfigurationsdatei &quot;%s&quot; gefunden.</source>
        <translation>User &quot;%s&quot; was not found in the configuration file &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Ihnen wurde der Zugriff zur Anwendung verweigert.</source>
        <translation>You have been denied access to the application.</translation>
    </message>
    <message>
        <source>Das Benutzerverzeichnis &quot;%s&quot; wurde nicht gefunden.</source>
        <translation>The user folder &quot;%s&quot; was not found.</translation>
    </message>
    <message>
        <source>XML-Analysefehler.</source>
        <translation>XML parse error.</translation>
    </message>
    <message>
        <source>Kann Datei &quot;%s&quot; nicht loeschen.</source>
        <translation>Cannot delete file &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Konnte Rechnung &quot;%s&quot; nicht speichern.</source>
        <translation>Could not save invoice &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Konnte Datenbank fuer exklusiven Zugriff nicht sperren.</source>
        <translation>Could not lock the database for exclusive access.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%s&quot; entspricht nicht den Auswahlkriterien eines Lieferanten (Nummernkreis &quot;%s&quot;, Adressgruppe &quot;%s&quot;).</source>
        <translation>Address &quot;%s&quot; does not meet the selection criteria of a supplier (number range &quot;%s&quot;, address group &quot;%s&quot;).</translation>
    </message>
    <message>
        <source>Die Rechnung-Nr. &quot;%s&quot; existiert bereits.</source>
        <translation>Invoice no. &quot;%s&quot; already exists.</translation>
    </message>
    <message>
        <source>Interne Nr. &quot;%s&quot; - %s</source>
        <translation>Internal no. &quot;%s&quot; - %s</translation>
    </message>
    <message>
        <source>Suchindex des Rechnungsjournals wird aufgebaut...</source>
        <translation>Building the search index of the invoice journal...</translation>
    </message>
    <message>
        <source>Naechster Wert ist leer.</source>
        <translation>Next value is empty.</translation>
    </message>
    <message>
        <source>Nummernkreis nicht vorgegeben.</source>
        <translation>No number range given.</translation>
    </message>
    <message>
        <source>Nummernkreis enthaelt ungueltige Zeichen.</source>
        <translation>Number range contains invalid characters.</translation>
    </message>
    <message>
        <source>Nummernkreis passt nicht zum naechsten Wert.</source>
        <translation>Number range does not match the next value.</translation>
    </message>
    <message>
        <source>Nummernkreis enthaelt keinen Zaehlerteil.</source>
        <translation>Number range has no counter part.</translation>
    </message>
    <message>
        <source>Der Zaehler des Nummernkreises ist keine Zahl.</source>
        <translation>The counter of the number range is not a number.</translation>
    </message>
    <message>
        <source>Maximale Laenge des Zaehlers des Nummernkreises ueberschritten.</source>
        <translation>Maximum length of the number range counter exceeded.</translation>
    </message>
    <message>
        <source>netto</source>
        <translation>net</translation>
    </message>
    <message>
        <source>Skonto</source>
        <translation>Cash discount</translation>
    </message>
    <message>
        <source>Bis Monatsmitte/-ende plus %s Monate %s.</source>
        <translation>By mid-/end of month plus %s months %s.</translation>
    </message>
    <message>
        <source>Bis %d Tage %s.</source>
        <translation>Within %d days %s.</translation>
    </message>
    <message>
        <source>Bis zum %s sind %n %s faellig.</source>
        <translation>Due by %s: %n %s.</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Scheck</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>Ueberweisung</source>
        <translation>Bank transfer</translation>
    </message>
    <message>
        <source>Europaueberweisung</source>
        <translation>European transfer</translation>
    </message>
    <message>
        <source>Lastschrift</source>
        <translation>Direct debit</translation>
    </message>
    <message>
        <source>Vorkasse</source>
        <translation>Prepayment</translation>
    </message>
    <message>
        <source>Nachnahme</source>
        <translation>Cash on delivery</translation>
    </message>
    <message>
        <source>Kreditkarte</source>
        <translation>Credit card</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>Onlinezahlung</source>
        <translation>Online payment</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%s&quot; wird auf Adresse &quot;%s&quot; weitergeleitet.</source>
        <translation>Address &quot;%s&quot; is forwarded to address &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Es kann keine neue freie Nummer ermittelt werden.</source>
        <translation>No new free number can be found.</translation>
    </message>
    <message>
        <source>Aendern Sie den Nummernkreis in der Systemverwaltung!</source>
        <translation>Change the number range in the system administration!</translation>
    </message>
    <message>
        <source>Neue Eingangsrechnung</source>
        <translation>New incoming invoice</translation>
    </message>
    <message>
        <source>Nummernkreis</source>
        <translation>Number range</translation>
    </message>
    <message>
        <source>Neue Rechnungs-Nr.</source>
        <translation>New invoice no.</translation>
    </message>
    <message>
        <source>Rechnungs-Nr. nach Nummernkreis</source>
        <translation>Invoice no. from number range</translation>
    </message>
    <message>
        <source>Manuelle Rechnungs-Nr.</source>
        <translation>Manual invoice no.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Unerlaubte Zeichen in der Rechnungs-Nr.</source>
        <translation>Invalid characters in the invoice no.</translation>
    </message>
    <message>
        <source>Eine Rechnung mit dieser Nummer existiert bereits.</source>
        <translation>An invoice with this number already exists.</translation>
    </message>
    <message>
        <source>Soll versucht werden eine neue freie Rechnungs-Nr. zu finden?</source>
        <translation>Try to find a new free invoice no.?</translation>
    </message>
    <message>
        <source>100 Versuche durchgefuehrt.</source>
        <translation>100 attempts made.</translation>
    </message>
    <message>
        <source>Der Rechnung &quot;%s&quot; ist kein MwSt-Betrag zugeordnet.</source>
        <translation>Invoice &quot;%s&quot; has no VAT amount assigned.</translation>
    </message>
    <message>
        <source>Die Rechnung &quot;%s&quot; wurde nicht gespeichert.</source>
        <translation>Invoice &quot;%s&quot; was not saved.</translation>
    </message>
    <message>
        <source>Rechnung &quot;%s&quot; existiert bereits.</source>
        <translation>Invoice &quot;%s&quot; already exists.</translation>
    </message>
    <message>
        <source>Soll die Rechnung &quot;%s&quot; geloescht werden?</source>
        <translation>Delete invoice &quot;%s&quot;?</translation>
    </message>
    <message>
        <source>Die Rechnung &quot;%s&quot; konnte nicht geloescht werden.</source>
        <translation>Invoice &quot;%s&quot; could not be deleted.</translation>
    </message>
    <message>
        <source>Diese Rechnung ist beglichen.</source>
        <translation>This invoice has been paid.</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Einzelpreis</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <source>Katalog</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Artikel-Nr.</source>
        <translation>Item no.</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Summe der Buchungen:</source>
        <translation>Total of bookings:</translation>
    </message>
    <message>
        <source>Nettobetrag der Rechnung:</source>
        <translation>Net amount of invoice:</translation>
    </message>
    <message>
        <source>Differenz:</source>
        <translation>Difference:</translation>
    </message>
    <message>
        <source>Kostentraeger hinzufuegen</source>
        <translation>Add cost carrier</translation>
    </message>
    <message>
        <source>Kostentraeger bearbeiten</source>
        <translation>Edit cost carrier</translation>
    </message>
    <message>
        <source>Kostentraeger loeschen</source>
        <translation>Delete cost carrier</translation>
    </message>
    <message>
        <source>Lieferer</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Rechnung-Nr.</source>
        <translation>Invoice no.</translation>
    </message>
    <message>
        <source>Rechnungsdatum</source>
        <translation>Invoice date</translation>
    </message>
    <message>
        <source>Valuta-Datum</source>
        <translation>Value date</translation>
    </message>
    <message>
        <source>Faellig am</source>
        <translation>Due on</translation>
    </message>
    <message>
        <source>Belegart</source>
        <translation>Document type</translation>
    </message>
    <message>
        <source>Kostenart</source>
        <translation>Cost type</translation>
    </message>
    <message>
        <source>Gegenkonto</source>
        <translation>Offset account</translation>
    </message>
    <message>
        <source>Vorgaben bearbeiten</source>
        <translation>Edit presets</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Zahlungsweg</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <source>Zahlungsbedingungen</source>
        <translation>Payment terms</translation>
    </message>
    <message>
        <source>Brutto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>MwSt-Betraege</source>
        <translation>VAT amounts</translation>
    </message>
    <message>
        <source>Netto</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Zahlungsweg entfernen</source>
        <translation>Remove payment method</translation>
    </message>
    <message>
        <source>%n %s (%s%%) auf Netto %n</source>
        <translation>%n %s (%s%%) on net %n</translation>
    </message>
    <message>
        <source>Angelegt am %s von %s.
Geaendert am %s von %s.</source>
        <translation>Created on %s by %s.
Changed on %s by %s.</translation>
    </message>
    <message>
        <source>Hinzufuegen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Interne Nr.</source>
        <translation>Internal no.</translation>
    </message>
    <message>
        <source>Rechnungs-Nr.</source>
        <translation>Invoice no.</translation>
    </message>
    <message>
        <source>An FiBu exportiert</source>
        <translation>Exported to accounting</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Entry date</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Referenzen auf andere Rechnungen</source>
        <translation>References to other invoices</translation>
    </message>
    <message>
        <source>Kennzeichen</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>Kennzeichenauswahl</source>
        <translation>Mark selection</translation>
    </message>
    <message>
        <source>Auswahl Nummernkreis</source>
        <translation>Choose number range</translation>
    </message>
    <message>
        <source>Neue interne laufende Nr.</source>
        <translation>New internal serial no.</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Unerlaubte Zeichen in der Eingabe.</source>
        <translation>Invalid characters in the input.</translation>
    </message>
    <message>
        <source>Rechnung auswaehlen</source>
        <translation>Select invoice</translation>
    </message>
    <message>
        <source>Zum Speicher hinzufuegen</source>
        <translation>Add to selection</translation>
    </message>
    <message>
        <source>Speicher loeschen</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Speicher</source>
        <translation>Selected invoices</translation>
    </message>
    <message>
        <source>Adresse &quot;%s&quot; nicht gefunden.</source>
        <translation>Address &quot;%s&quot; not found.</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Zahlungsbedingungen aus Adressenstamm uebernehmen</source>
        <translation>Take payment terms from address master</translation>
    </message>
    <message>
        <source>Keine weiteren Mehrwertsteuerbetraege erforderlich.</source>
        <translation>No further VAT amounts required.</translation>
    </message>
    <message>
        <source>Der Mehrwertsteuersatz %s%% existiert bereits.</source>
        <translation>The VAT rate %s%% already exists.</translation>
    </message>
    <message>
        <source>Die Zahlungsbedingung existiert bereits.</source>
        <translation>The payment term already exists.</translation>
    </message>
    <message>
        <source>Fehler beim Oeffnen der Datenbank &quot;%s&quot;.</source>
        <translation>Error opening database &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Fremdbel-Nr.</source>
        <translation>Supplier doc. no.</translation>
    </message>
    <message>
        <source>Suche starten</source>
        <translation>Start search</translation>
    </message>
    <message>
        <source>Suche beenden</source>
        <translation>End search</translation>
    </message>
    <message>
        <source>Gehe zu</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>Suchtext</source>
        <translation>Search text</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>faellig am</source>
        <translation>due on</translation>
    </message>
    <message>
        <source>Summe brutto</source>
        <translation>Gross total</translation>
    </message>
    <message>
        <source>Offener Betrag</source>
        <translation>Open amount</translation>
    </message>
    <message>
        <source>Unbehandelte Ausnahme.</source>
        <translation>Unhandled exception.</translation>
    </message>
    <message>
        <source>Fehler anzeigen</source>
        <translation>Show errors</translation>
    </message>
    <message>
        <source>Warnungen anzeigen</source>
        <translation>Show warnings</translation>
    </message>
    <message>
        <source>Infos anzeigen</source>
        <translation>Show information</translation>
    </message>
    <message>
        <source>Die Liste enthaelt Fehler.</source>
        <translation>The list contains errors.</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Rechnung &quot;%s&quot; nicht gefunden.</source>
        <translation>Invoice &quot;%s&quot; not found.</translation>
    </message>
    <message>
        <source>MwSt-Betrag</source>
        <translation>VAT amount</translation>
    </message>
    <message>
        <source>MwSt-Satz</source>
        <translation>VAT rate</translation>
    </message>
    <message>
        <source>Sie muessen eine Mehrwertsteuersatz angeben.</source>
        <translation>You must enter a VAT rate.</translation>
    </message>
    <message>
        <source>Zahlungsbedingung bearbeiten</source>
        <translation>Edit payment term</translation>
    </message>
    <message>
        <source>Es werden zwei Typen von Zahlungsbedingungen unterstuetzt.</source>
        <translation>Two types of payment terms are supported.</translation>
    </message>
    <message>
        <source>Waehlen Sie den gewuenschten Typ aus!</source>
        <translation>Choose the type you want!</translation>
    </message>
    <message>
        <source>Zahlungsbedingungstyp</source>
        <translation>Payment term type</translation>
    </message>
    <message>
        <source>Bis x Tage</source>
        <translation>Within x days</translation>
    </message>
    <message>
        <source>Bis Monatsmitte/-ende plus x halbe Monate</source>
        <translation>By mid-/end of month plus x half months</translation>
    </message>
    <message>
        <source>Zahlungsbedingung</source>
        <translation>Payment term</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>(0 Prozent = Netto)</source>
        <translation>(0 percent = net)</translation>
    </message>
    <message>
        <source>Eine Woche zaehlt</source>
        <translation>A week counts</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>Within</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>halbe Monate</source>
        <translation>half months</translation>
    </message>
    <message>
        <source>Zahlung bearbeiten</source>
        <translation>Edit payment</translation>
    </message>
    <message>
        <source>Zu zahlen</source>
        <translation>To pay</translation>
    </message>
    <message>
        <source>Erloes</source>
        <translation>Revenue</translation>
    </message>
    <message>
        <source>Gewaehrleistung</source>
        <translation>Warranty retention</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Buchungsdatum</source>
        <translation>Posting date</translation>
    </message>
    <message>
        <source>Belegdatum</source>
        <translation>Document date</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Die Summe der Zahlungen uebersteigt den Brutto-Rechnungsbetrag.</source>
        <translation>The total of the payments exceeds the gross invoice amount.</translation>
    </message>
    <message>
        <source>Erfasste Zahlungen zur Rechnung</source>
        <translation>Payments recorded for the invoice</translation>
    </message>
    <message>
        <source>Summe netto:</source>
        <translation>Net total:</translation>
    </message>
    <message>
        <source>Summe brutto:</source>
        <translation>Gross total:</translation>
    </message>
    <message>
        <source>Kosten</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Erfassen</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>%n %s zum Steuersatz %s%%</source>
        <translation>%n %s at tax rate %s%%</translation>
    </message>
    <message>
        <source>Felder, die mit der Eingabetaste angesprungen werden:</source>
        <translation>Fields the Enter key moves to:</translation>
    </message>
    <message>
        <source>Suchindex des Rechnungsjournals nicht angelegt: </source>
        <translation>Search index of the invoice journal not created: </translation>
    </message>
    <message>
        <source>Der Ordner in &quot;%s&quot; ist leer oder nicht absolut: &quot;%s&quot;</source>
        <translation>The folder in &quot;%s&quot; is empty or not absolute: &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Der private temporaere Ordner &quot;%s&quot; ist kein eigener Ordner des Benutzers oder ist fuer andere zugaenglich.</source>
        <translation>The private temporary folder &quot;%s&quot; is not a folder of the user&apos;s own or is open to others.</translation>
    </message>
    <message>
        <source>Die Datenbank des Journals &quot;%s&quot; fehlt oder ist leer; ein neues leeres Journal wird nicht angelegt.</source>
        <translation>The database of the journal &quot;%s&quot; is missing or empty; no new empty journal is created.</translation>
    </message>
    <message>
        <source>Die Rechnung &quot;%s&quot; wurde inzwischen von %s am %s geaendert. Ihre Aenderungen wurden nicht gespeichert.</source>
        <translation>The invoice &quot;%s&quot; was changed by %s on %s in the meantime. Your changes were not saved.</translation>
    </message>
    <message>
        <source>Das Eingangsrechnungsbuch konnte nicht geoeffnet werden.</source>
        <translation>The incoming invoice book could not be opened.</translation>
    </message>
    <message>
        <source>Soll die gespeicherte Fassung der Rechnung &quot;%s&quot; geladen werden? Ihre Aenderungen gehen dabei verloren.</source>
        <translation>Load the stored version of the invoice &quot;%s&quot;? Your changes will be lost.</translation>
    </message>
    <message>
        <source>Die Aenderungen an der Rechnung &quot;%s&quot; wurden nicht gespeichert. Sollen sie verworfen werden?</source>
        <translation>The changes to the invoice &quot;%s&quot; were not saved. Discard them?</translation>
    </message>
    <message>
        <source>Das Installationsverzeichnis ist leer.</source>
        <translation>The installation folder is empty.</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Das Ausfuehrungsdatum kann fruehestens morgen sein.</source>
        <translation>The execution date can be tomorrow at the earliest.</translation>
    </message>
    <message>
        <source>Das Ausfuehrungsdatum darf hoechstens 15 Tage ueber dem Erstellungsdatum liegen.</source>
        <translation>The execution date may be at most 15 days after the creation date.</translation>
    </message>
    <message>
        <source>Glaeubiger-ID fehlt.</source>
        <translation>Creditor ID is missing.</translation>
    </message>
    <message>
        <source>IBAN-Nummer ist nicht gueltig.</source>
        <translation>IBAN is not valid.</translation>
    </message>
    <message>
        <source>Das Land &quot;%s&quot; wird nicht unterstuetzt.</source>
        <translation>The country &quot;%s&quot; is not supported.</translation>
    </message>
    <message>
        <source>Buchung %d enthaelt keinen Verwendungszweck.</source>
        <translation>Entry %d has no remittance text.</translation>
    </message>
    <message>
        <source>Es sind keine Buchungssaetze zum Exportieren da.</source>
        <translation>There are no entries to export.</translation>
    </message>
    <message>
        <source>Ueberweisung wird nicht generiert.</source>
        <translation>No transfer is generated.</translation>
    </message>
    <message>
        <source>Keine Bankverbindung zur Adresse &quot;%s&quot; hinterlegt.</source>
        <translation>No bank account stored for the address &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Der Ueberweisungsbetrag ist &lt;= 0.</source>
        <translation>The transfer amount is &lt;= 0.</translation>
    </message>
    <message>
        <source>Entfernen Sie entsprechende Gutschriften aus der Zahlungsliste.</source>
        <translation>Remove the corresponding credit notes from the payment list.</translation>
    </message>
    <message>
        <source>Geben Sie ein Rechnungsdatum an!</source>
        <translation>Enter an invoice date!</translation>
    </message>
    <message>
        <source>Geben Sie ein groesseres Rechnungsdatum an!</source>
        <translation>Enter a later invoice date!</translation>
    </message>
    <message>
        <source>Geben Sie ein Faelligkeitsdatum an!</source>
        <translation>Enter a due date!</translation>
    </message>
    <message>
        <source>Geben Sie ein groesseres Faelligkeitsdatum an!</source>
        <translation>Enter a later due date!</translation>
    </message>
    <message>
        <source>Offene Betraege nach Faelligkeitswoche</source>
        <translation>Open amounts by due week</translation>
    </message>
    <message>
        <source>Ueberfaellig</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>Diese Woche</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>KW %d</source>
        <translation>Week %d</translation>
    </message>
    <message>
        <source>Der Lieferant hat diese Rechnung-Nr. mehrfach verwendet: Vorsicht vor doppelter Zahlung.</source>
        <translation>The supplier used this invoice no. more than once: beware of paying twice.</translation>
    </message>
    <message>
        <source>Bitte warten ...</source>
        <translation>Please wait ...</translation>
    </message>
    <message>
        <source>Keine offenen Verbindlichkeiten gefunden.</source>
        <translation>No open liabilities found.</translation>
    </message>
    <message>
        <source>Der Lieferant &quot;%s&quot; hat die Rechnung-Nr. &quot;%s&quot; mehrfach verwendet. Soll die Rechnung &quot;%s&quot; trotzdem bezahlt werden?</source>
        <translation>The supplier &quot;%s&quot; used the invoice no. &quot;%s&quot; more than once. Pay the invoice &quot;%s&quot; all the same?</translation>
    </message>
    <message>
        <source>Nichts zum Drucken gefunden.</source>
        <translation>Nothing found to print.</translation>
    </message>
    <message>
        <source>Haben Sie schon auf Suchen geklickt?</source>
        <translation>Have you clicked on Search yet?</translation>
    </message>
    <message>
        <source>Sollen Betraege an den selben Lieferanten in einer Ueberweisung zusammengefasst werden?</source>
        <translation>Combine amounts to the same supplier into one transfer?</translation>
    </message>
    <message>
        <source>Nichts zum Exportieren gefunden.</source>
        <translation>Nothing found to export.</translation>
    </message>
    <message>
        <source>Oder es wurden keine Zahlungswege hinterlegt.</source>
        <translation>Or no payment ways were stored.</translation>
    </message>
    <message>
        <source>Sollen die Zahlungen jetzt verbucht werden?</source>
        <translation>Book the payments now?</translation>
    </message>
    <message>
        <source>Such-Assistent</source>
        <translation>Search assistant</translation>
    </message>
    <message>
        <source>Ab folgendem Rechnungsdatum suchen</source>
        <translation>Search from the following invoice date</translation>
    </message>
    <message>
        <source>Alle offenen Rechnungen</source>
        <translation>All open invoices</translation>
    </message>
    <message>
        <source>Offene Rechnungen bis zum Rechnungsdatum</source>
        <translation>Open invoices up to the invoice date</translation>
    </message>
    <message>
        <source>Offene Rechnungen bis zum Faelligkeitsdatum</source>
        <translation>Open invoices up to the due date</translation>
    </message>
    <message>
        <source>Auch offene Rechnungen beachten, deren  Faelligkeitsdatum nach dem Suchdatum liegt, aber vor dem Suchdatum ueber einen Skontotermin verfuegen?</source>
        <translation>Also include open invoices due after the search date that still have a cash discount deadline before it?</translation>
    </message>
    <message>
        <source>Nur einen Lieferanten beachten</source>
        <translation>Only one supplier</translation>
    </message>
    <message>
        <source>Bis zu welchem Datum soll auf Skonto geprueft werden?</source>
        <translation>Check for cash discount up to which date?</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Offene Verbindlichkeiten mit Skonto</source>
        <translation>Open liabilities with cash discount</translation>
    </message>
    <message>
        <source>Nach dieser Spalte kann nicht sortiert werden.</source>
        <translation>This column cannot be sorted by.</translation>
    </message>
    <message>
        <source>Zahlung hinzufuegen</source>
        <translation>Add payment</translation>
    </message>
    <message>
        <source>Zahlung mit Skonto hinzufuegen</source>
        <translation>Add payment with cash discount</translation>
    </message>
    <message>
        <source>Alle hinzufuegen</source>
        <translation>Add all</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Vorgesehener Zahlungsumfang</source>
        <translation>Planned payments</translation>
    </message>
    <message>
        <source>Alle entfernen</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Verbuchen</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>Export in das SEPA-Format</source>
        <translation>Export to SEPA format</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Verzeichnis oeffnen</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Zielverzeichnis fuer Ausgabedateien</source>
        <translation>Target folder for output files</translation>
    </message>
    <message>
        <source>Ausfuehrungsdatum</source>
        <translation>Execution date</translation>
    </message>
    <message>
        <source>Auftraggeber</source>
        <translation>Ordering party</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Verwendungszweck</source>
        <translation>Purpose</translation>
    </message>
    <message>
        <source>Nachrichten-ID</source>
        <translation>Message ID</translation>
    </message>
    <message>
        <source>BIC</source>
        <translation>BIC</translation>
    </message>
    <message>
        <source>Glaeubiger-ID</source>
        <translation>Creditor ID</translation>
    </message>
    <message>
        <source>Format der Bankdatei</source>
        <translation>Bank file format</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Buchungssaetze bearbeiten</source>
        <translation>Edit entries</translation>
    </message>
    <message>
        <source>Kontoinhaber</source>
        <translation>Account holder</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Zusammenfassung</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; existiert bereits.</source>
        <translation>The file &quot;%s&quot; already exists.</translation>
    </message>
    <message>
        <source>Ueberschreiben?</source>
        <translation>Overwrite?</translation>
    </message>
    <message>
        <source>Text wird gekuerzt.</source>
        <translation>The text is shortened.</translation>
    </message>
    <message>
        <source>Maximal 140 Zeichen erlaubt.</source>
        <translation>At most 140 characters allowed.</translation>
    </message>
    <message>
        <source>Datei: </source>
        <translation>File: </translation>
    </message>
    <message>
        <source>Zielverzeichnis</source>
        <translation>Target folder</translation>
    </message>
    <message>
        <source>Lieferant</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; konnte nicht gespeichert werden: %s</source>
        <translation>The file &quot;%s&quot; could not be saved: %s</translation>
    </message>
    <message>
        <source>keine gewoehnliche Datei</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>Die Sperrdatei &quot;%s&quot; kann nicht benutzt werden: %s</source>
        <translation>The lock file &quot;%s&quot; cannot be used: %s</translation>
    </message>
    <message>
        <source>Die Sperre &quot;%s&quot; wird gehalten: %s</source>
        <translation>The lock &quot;%s&quot; is held: %s</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>SEPA-Format</source>
        <translation>SEPA format</translation>
    </message>
    <message>
        <source>Objekt:</source>
        <translation>Object:</translation>
    </message>
    <message>
        <source>Programm:</source>
        <translation>Application:</translation>
    </message>
    <message>
        <source>Fehlerhafte Datei &quot;%s&quot;: der Eintrag &quot;%s&quot; fehlt.</source>
        <translation>Faulty file &quot;%s&quot;: the entry &quot;%s&quot; is missing.</translation>
    </message>
    <message>
        <source>Die Daten &quot;%s&quot; sind fehlerhaft (Zeile %s, Spalte %s).</source>
        <translation>The data &quot;%s&quot; are faulty (line %s, column %s).</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; ist fehlerhaft (Zeile %s, Spalte %s).</source>
        <translation>The file &quot;%s&quot; is faulty (line %s, column %s).</translation>
    </message>
    <message>
        <source>Die MwSt-Betraege der Rechnung &quot;%s&quot; ergeben zusammen %s, der Bruttobetrag ist %s.</source>
        <translation>The VAT amounts of the invoice &quot;%s&quot; add up to %s, the gross amount is %s.</translation>
    </message>
    <message>
        <source>Die Rechnung &quot;%s&quot; ist am %s faellig, vor ihrem Rechnungsdatum %s.</source>
        <translation>The invoice &quot;%s&quot; is due on %s, before its invoice date %s.</translation>
    </message>
    <message>
        <source>Aufruf: KWM00607 &lt;Mandant&gt; &lt;Benutzer&gt; [-SR &lt;Rechnungs-Nr.&gt;]</source>
        <translation>Usage: KWM00607 &lt;tenant&gt; &lt;user&gt; [-SR &lt;invoice no.&gt;]</translation>
    </message>
    <message>
        <source>&quot;%s&quot; ist kein gueltiges Datum.</source>
        <translation>&quot;%s&quot; is not a valid date.</translation>
    </message>
    <message>
        <source>Die Nummernkreise konnten nicht in &quot;%s&quot; gespeichert werden.</source>
        <translation>The number ranges could not be saved in &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Auftrags-Nr.</source>
        <translation>Job no.</translation>
    </message>
    <message>
        <source>Artikelgruppe</source>
        <translation>Article group</translation>
    </message>
    <message>
        <source>Fehler beim Auswerten der Formel.</source>
        <translation>Error evaluating the formula.</translation>
    </message>
    <message>
        <source>Sie muessen eine Auftragsnummer angeben!</source>
        <translation>You must enter a job number!</translation>
    </message>
    <message>
        <source>Sie muessen eine Menge angeben.</source>
        <translation>You must enter a quantity.</translation>
    </message>
    <message>
        <source>Sie muessen einen Einzelpreis angeben.</source>
        <translation>You must enter a unit price.</translation>
    </message>
    <message>
        <source>Die Kostentraegerbuchung der Rechnung &quot;%s&quot; wurde inzwischen geaendert oder geloescht.</source>
        <translation>The cost-carrier booking of the invoice &quot;%s&quot; was changed or deleted in the meantime.</translation>
    </message>
    <message>
        <source>Die Kostentraegerbuchung der Rechnung &quot;%s&quot; wurde nicht gespeichert.</source>
        <translation>The cost-carrier booking of the invoice &quot;%s&quot; was not saved.</translation>
    </message>
    <message>
        <source>Mandatsreferenz</source>
        <translation>Mandate reference</translation>
    </message>
    <message>
        <source>Datum der Mandatsunterschrift</source>
        <translation>Date of mandate signature</translation>
    </message>
    <message>
        <source>Sequenztyp</source>
        <translation>Sequence type</translation>
    </message>
    <message>
        <source>Mandatsaenderung</source>
        <translation>Mandate amendment</translation>
    </message>
    <message>
        <source>den Auftraggeber</source>
        <translation>the ordering party</translation>
    </message>
    <message>
        <source>den Auftraggeber &quot;%s&quot;</source>
        <translation>the ordering party &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Zeile %s</source>
        <translation>line %s</translation>
    </message>
    <message>
        <source>&quot;%s&quot; (Zeile %s)</source>
        <translation>&quot;%s&quot; (line %s)</translation>
    </message>
    <message>
        <source>Fuer %s ist das Feld &quot;%s&quot; leer oder enthaelt nur Zeichen, die eine SEPA-Datei nicht aufnehmen kann.</source>
        <translation>For %s the field &quot;%s&quot; is empty or holds only characters that a SEPA file cannot take.</translation>
    </message>
    <message>
        <source>Fuer %s ist &quot;%s&quot; im Feld &quot;%s&quot; ungueltig.</source>
        <translation>For %s, &quot;%s&quot; is not valid in the field &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Fuer %s fehlt das Feld &quot;%s&quot;.</source>
        <translation>For %s the field &quot;%s&quot; is missing.</translation>
    </message>
    <message>
        <source>Fuer %s ist das Feld &quot;%s&quot; laenger als %s Zeichen.</source>
        <translation>For %s the field &quot;%s&quot; is longer than %s characters.</translation>
    </message>
    <message>
        <source>Fuer %s ist keine BIC angegeben. Das Format pain.%s verlangt eine BIC.</source>
        <translation>No BIC is given for %s. The format pain.%s requires a BIC.</translation>
    </message>
    <message>
        <source>Fuer %s liegt der Betrag %s nicht zwischen 0,01 und 999.999.999,99.</source>
        <translation>For %s the amount %s is not between 0.01 and 999,999,999.99.</translation>
    </message>
    <message>
        <source>Die Datei %s wird in das Verzeichnis %s kopiert.</source>
        <translation>The file %s is copied to the folder %s.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; konnte nicht ersetzt werden.</source>
        <translation>The file &quot;%s&quot; could not be replaced.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; konnte nicht kopiert werden.</source>
        <translation>The file &quot;%s&quot; could not be copied.</translation>
    </message>
    <message>
        <source>Dokument loeschen</source>
        <translation>Delete document</translation>
    </message>
    <message>
        <source>Dokument zu dieser Rechnung oeffnen.</source>
        <translation>Open the document of this invoice.</translation>
    </message>
    <message>
        <source>Dokument zu dieser Rechnung hinzufuegen.</source>
        <translation>Add a document to this invoice.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Waehlen Sie eine Datei aus!</source>
        <translation>Choose a file!</translation>
    </message>
    <message>
        <source>PDF-Dateien</source>
        <translation>PDF files</translation>
    </message>
    <message>
        <source>Moechten Sie das Dokument wirklich loeschen?</source>
        <translation>Do you really want to delete the document?</translation>
    </message>
    <message>
        <source>Dokument wurde geloescht.</source>
        <translation>The document was deleted.</translation>
    </message>
    <message>
        <source>Kein Dokument</source>
        <translation>No document</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Vergroessern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Seitenbreite</source>
        <translation>Fit to width</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht angezeigt werden.</source>
        <translation>The document cannot be shown.</translation>
    </message>
    <message>
        <source>Seite %s von %s</source>
        <translation>Page %s of %s</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Dokument neben der Rechnung zeigen</source>
        <translation>Show the document beside the invoice</translation>
    </message>
    <message>
        <source>Adress-Nr.</source>
        <translation>Address no.</translation>
    </message>
    <message>
        <source>Angebots-Nr.</source>
        <translation>Quotation no.</translation>
    </message>
    <message>
        <source>Bestell-Nr.</source>
        <translation>Purchase order no.</translation>
    </message>
    <message>
        <source>Bestellung</source>
        <translation>Purchase order</translation>
    </message>
    <message>
        <source>Kommissionsauftrag</source>
        <translation>Commission order</translation>
    </message>
    <message>
        <source>Angebot</source>
        <translation>Quotation</translation>
    </message>
    <message>
        <source>Eingangsrechnung</source>
        <translation>Incoming invoice</translation>
    </message>
    <message>
        <source>Ausgangsrechnung</source>
        <translation>Outgoing invoice</translation>
    </message>
    <message>
        <source>Adressnummer</source>
        <translation>Address number</translation>
    </message>
    <message>
        <source>Anzeigetext</source>
        <translation>Display text</translation>
    </message>
    <message>
        <source>Adressgruppe</source>
        <translation>Address group</translation>
    </message>
    <message>
        <source>Weiterleitung an</source>
        <translation>Forwarded to</translation>
    </message>
    <message>
        <source>Wiedervorlage-Text</source>
        <translation>Resubmission text</translation>
    </message>
    <message>
        <source>Wiedervorlage fuer</source>
        <translation>Resubmission for</translation>
    </message>
    <message>
        <source>&quot;%s&quot; darf hoechstens %d Zeichen lang sein.</source>
        <translation>&quot;%s&quot; may be at most %d characters long.</translation>
    </message>
    <message>
        <source>Die Adressen konnten nicht geoeffnet werden.</source>
        <translation>The addresses could not be opened.</translation>
    </message>
    <message>
        <source>Die BIC &quot;%s&quot; hat nicht die Form einer BIC (8 oder 11 Buchstaben und Ziffern).</source>
        <translation>The BIC &quot;%s&quot; does not have the form of a BIC (8 or 11 letters and digits).</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Adressnummer ein.</source>
        <translation>Please enter an address number.</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Anzeigetext ein.</source>
        <translation>Please enter a display text.</translation>
    </message>
    <message>
        <source>Eine Adresse kann nicht auf sich selbst weitergeleitet werden.</source>
        <translation>An address cannot be forwarded to itself.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%s&quot; fuer die Weiterleitung gibt es nicht.</source>
        <translation>The address &quot;%s&quot; to forward to does not exist.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%s&quot; konnte nicht gespeichert werden.</source>
        <translation>The address &quot;%s&quot; could not be saved.</translation>
    </message>
    <message>
        <source>Die Adressnummer &quot;%s&quot; ist bereits vergeben.</source>
        <translation>The address number &quot;%s&quot; is already taken.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%s&quot; wurde inzwischen von %s am %s geaendert. Ihre Aenderungen wurden nicht gespeichert.</source>
        <translation>The address &quot;%s&quot; was changed by %s on %s in the meantime. Your changes were not saved.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%s&quot; wurde inzwischen geloescht. Ihre Aenderungen wurden nicht gespeichert.</source>
        <translation>The address &quot;%s&quot; was deleted in the meantime. Your changes were not saved.</translation>
    </message>
    <message>
        <source>Aufruf: KWM00207 &lt;Mandant&gt; &lt;Benutzer&gt; [-SA &lt;Adress-Nr.&gt;] [-ONE -GA -TEMP &lt;Austauschdatei&gt;]</source>
        <translation>Usage: KWM00207 &lt;tenant&gt; &lt;user&gt; [-SA &lt;address no.&gt;] [-ONE -GA -TEMP &lt;exchange file&gt;]</translation>
    </message>
    <message>
        <source>Die Austauschdatei &quot;%s&quot; liegt nicht im privaten temporaeren Verzeichnis &quot;%s&quot;. Es wird keine Adresse uebergeben.</source>
        <translation>The exchange file &quot;%s&quot; is not in the private temporary folder &quot;%s&quot;. No address is handed over.</translation>
    </message>
    <message>
        <source>Adresse bearbeiten</source>
        <translation>Edit address</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Eingangs-Rechnung</source>
        <translation>Incoming invoice</translation>
    </message>
    <message>
        <source>Unbekannte Ressource</source>
        <translation>Unknown resource</translation>
    </message>
    <message>
        <source>Datensatz wurde nicht geschrieben.</source>
        <translation>The record was not written.</translation>
    </message>
    <message>
        <source>Das Wiederholungs-Intervall darf nicht 0 sein.</source>
        <translation>The repeat interval must not be 0.</translation>
    </message>
    <message>
        <source>Waehlen Sie einen Benutzer fuer diesen Termin aus!</source>
        <translation>Choose a user for this appointment!</translation>
    </message>
    <message>
        <source>Die Startzeit muss vor der Endezeit liegen.</source>
        <translation>The start time must be before the end time.</translation>
    </message>
    <message>
        <source>Termin eintragen fuer Ressource / Benutzer</source>
        <translation>Enter appointment for resource / user</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Endezeit</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>Erinnerung</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>Erneutes Auftreten des Termins</source>
        <translation>Recurrence of the appointment</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Ausfuehren</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Ganztaegig</source>
        <translation>All day</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Erinnerung ueber SMS</source>
        <translation>Reminder by SMS</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>taeglich</source>
        <translation>daily</translation>
    </message>
    <message>
        <source>woechentlich</source>
        <translation>weekly</translation>
    </message>
    <message>
        <source>monatlich per Tag</source>
        <translation>monthly by day</translation>
    </message>
    <message>
        <source>monatlich per Datum</source>
        <translation>monthly by date</translation>
    </message>
    <message>
        <source>jaehrlich per Tag</source>
        <translation>yearly by day</translation>
    </message>
    <message>
        <source>jaehrlich per Datum</source>
        <translation>yearly by date</translation>
    </message>
    <message>
        <source>definiert</source>
        <translation>defined</translation>
    </message>
    <message>
        <source>Immer</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Intervall (in Tagen)</source>
        <translation>Interval (in days)</translation>
    </message>
    <message>
        <source>Wiederholen bis</source>
        <translation>Repeat until</translation>
    </message>
    <message>
        <source>Auswahlliste bearbeiten</source>
        <translation>Edit choice list</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Faellig am %s</source>
        <translation>Due on %s</translation>
    </message>
    <message>
        <source>Skonto bis %s</source>
        <translation>Cash discount until %s</translation>
    </message>
    <message>
        <source>Kein Skonto mehr offen</source>
        <translation>No cash discount open any more</translation>
    </message>
    <message>
        <source>Hier klicken, um einen Vorgang zuzuweisen.</source>
        <translation>Click here to assign a reference.</translation>
    </message>
    <message>
        <source>Vorgang oeffnen</source>
        <translation>Open reference</translation>
    </message>
    <message>
        <source>Zuweisung entfernen</source>
        <translation>Remove assignment</translation>
    </message>
    <message>
        <source>Fuer den Planer %s ist keine Terminuebergabe vorgesehen. Der Termin wurde nicht eingetragen.</source>
        <translation>Planner %s does not take appointments. The appointment was not entered.</translation>
    </message>
    <message>
        <source>Drucklayout &quot;%s&quot; nicht gefunden.</source>
        <translation>Print layout &quot;%s&quot; not found.</translation>
    </message>
    <message>
        <source>Der Druckauftrag &quot;%s&quot; kann nicht angelegt werden.</source>
        <translation>The print job &quot;%s&quot; cannot be created.</translation>
    </message>
    <message>
        <source>Der Druckauftrag &quot;%s&quot; kann nicht geschrieben werden.</source>
        <translation>The print job &quot;%s&quot; cannot be written.</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s konnte keinem Zahlungsweg zugeordnet werden.</source>
        <translation>The amount of %n %s could not be assigned to a payment method.</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s wurde in Bar erstattet.</source>
        <translation>The amount of %n %s was paid in cash.</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s wurde in Scheckform erstattet.</source>
        <translation>The amount of %n %s was paid by cheque.</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s wird dem Konto &quot;%s&quot; IBAN %s - BIC %s (%s) gutgeschrieben.</source>
        <translation>The amount of %n %s will be credited to the account &quot;%s&quot; IBAN %s - BIC %s (%s).</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s wird dem Konto IBAN %s - BIC %s (%s) gutgeschrieben.</source>
        <translation>The amount of %n %s will be credited to the account IBAN %s - BIC %s (%s).</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s wird vom Konto IBAN %s - BIC %s (%s) per Lastschrift eingezogen.</source>
        <translation>The amount of %n %s will be collected by direct debit from the account IBAN %s - BIC %s (%s).</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s ist per Vorkasse zu entrichten.</source>
        <translation>The amount of %n %s is to be paid in advance.</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s ist per Nachnahme zu entrichten.</source>
        <translation>The amount of %n %s is to be paid cash on delivery.</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s ist per Kreditkarte zu entrichten.</source>
        <translation>The amount of %n %s is to be paid by credit card.</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s ist per PayPal zu entrichten.</source>
        <translation>The amount of %n %s is to be paid by PayPal.</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s ist per Onlinezahlung zu entrichten.</source>
        <translation>The amount of %n %s is to be paid online.</translation>
    </message>
    <message>
        <source>Zahlungsliste</source>
        <translation>Payment list</translation>
    </message>
    <message>
        <source>Schwerwiegender Fehler.</source>
        <translation>Serious error.</translation>
    </message>
    <message>
        <source>Referenz zur Rechnung &quot;%s&quot; fehlt.</source>
        <translation>The reference to invoice &quot;%s&quot; is missing.</translation>
    </message>
    <message>
        <source>zuzuegl. MwSt.</source>
        <translation>plus VAT</translation>
    </message>
    <message>
        <source>incl. MwSt.</source>
        <translation>incl. VAT</translation>
    </message>
    <message>
        <source>Steuerfrei</source>
        <translation>Tax-free</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Nicht mahnen</source>
        <translation>No reminders</translation>
    </message>
    <message>
        <source>$KundenNummer$</source>
        <translation>$KundenNummer$</translation>
    </message>
    <message>
        <source>$Adressgruppe$</source>
        <translation>$Adressgruppe$</translation>
    </message>
    <message>
        <source>$ErsteFaxNr$</source>
        <translation>$ErsteFaxNr$</translation>
    </message>
    <message>
        <source>$ErsteTelNr$</source>
        <translation>$ErsteTelNr$</translation>
    </message>
    <message>
        <source>$ErsteEMail$</source>
        <translation>$ErsteEMail$</translation>
    </message>
    <message>
        <source>$UmsatzsteuerID$</source>
        <translation>$UmsatzsteuerID$</translation>
    </message>
    <message>
        <source>$SteuerNr$</source>
        <translation>$SteuerNr$</translation>
    </message>
    <message>
        <source>$Informationen$</source>
        <translation>$Informationen$</translation>
    </message>
    <message>
        <source>$Debitor$</source>
        <translation>$Debitor$</translation>
    </message>
    <message>
        <source>$DebitorKreditLimit$</source>
        <translation>$DebitorKreditLimit$</translation>
    </message>
    <message>
        <source>$DebitorVersicherung$</source>
        <translation>$DebitorVersicherung$</translation>
    </message>
    <message>
        <source>$DebitorBonitaet$</source>
        <translation>$DebitorBonitaet$</translation>
    </message>
    <message>
        <source>$Kreditor$</source>
        <translation>$Kreditor$</translation>
    </message>
    <message>
        <source>$EigeneKundenNummer$</source>
        <translation>$EigeneKundenNummer$</translation>
    </message>
    <message>
        <source>$KreditorBearbeiter$</source>
        <translation>$KreditorBearbeiter$</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Die PDF-Datei &quot;%s&quot; kann nicht geschrieben werden.</source>
        <translation>The PDF file &quot;%s&quot; cannot be written.</translation>
    </message>
    <message>
        <source>Aufruf: KWM00002 Mandant Formularordner Druckauftrag Modus</source>
        <translation>Usage: KWM00002 tenant forms-folder print-job mode</translation>
    </message>
    <message>
        <source>Der Druckauftrag &quot;%s&quot; ist unvollstaendig oder beschaedigt.</source>
        <translation>The print job &quot;%s&quot; is incomplete or damaged.</translation>
    </message>
    <message>
        <source>Formular &quot;%s&quot; nicht gefunden in &quot;%s&quot;.</source>
        <translation>Form &quot;%s&quot; not found in &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Persoenlich</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Vertraulich</source>
        <translation>Confidential</translation>
    </message>
    <message>
        <source>z. Hd. Buchhaltung</source>
        <translation>Attn. Accounts</translation>
    </message>
    <message>
        <source>Belegbezeichnung</source>
        <translation>Document title</translation>
    </message>
    <message>
        <source>Erste Seite</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Folgeseiten</source>
        <translation>Following pages</translation>
    </message>
    <message>
        <source>1. Seitennummer</source>
        <translation>First page number</translation>
    </message>
    <message>
        <source>Anschrifterweiterung</source>
        <translation>Address addition</translation>
    </message>
    <message>
        <source>Drucklayout</source>
        <translation>Print layout</translation>
    </message>
    <message>
        <source>Sie muessen ein Formular auswaehlen!</source>
        <translation>You must choose a form!</translation>
    </message>
    <message>
        <source>Sie muessen ein Drucklayout auswaehlen!</source>
        <translation>You must choose a print layout!</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%s&quot; ist nicht privat.</source>
        <translation>The folder &quot;%s&quot; is not private.</translation>
    </message>
    <message>
        <source>Druckauftrag wird erstellt...</source>
        <translation>Creating the print job...</translation>
    </message>
    <message>
        <source>Offene Verbindlichkeiten drucken</source>
        <translation>Print open liabilities</translation>
    </message>
    <message>
        <source>Sortieren nach</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>Zur Zahlung vorgesehene Rechnungen drucken</source>
        <translation>Print invoices planned for payment</translation>
    </message>
    <message>
        <source>Anschriften</source>
        <translation>Postal addresses</translation>
    </message>
    <message>
        <source>Kontakte</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Zahlungswege</source>
        <translation>Payment ways</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>USt-IdNr.</source>
        <translation>VAT ID</translation>
    </message>
    <message>
        <source>Steuernummer</source>
        <translation>Tax number</translation>
    </message>
    <message>
        <source>Unsere Kundennummer</source>
        <translation>Our customer number</translation>
    </message>
    <message>
        <source>MwSt. ausweisen</source>
        <translation>Show VAT</translation>
    </message>
    <message>
        <source>MwSt. nicht ausweisen</source>
        <translation>Do not show VAT</translation>
    </message>
    <message>
        <source>MwSt. im Bruttobetrag enthalten</source>
        <translation>VAT included in the gross amount</translation>
    </message>
    <message>
        <source>MwSt.-Ausweis</source>
        <translation>VAT display</translation>
    </message>
    <message>
        <source>Steuerschuldnerschaft des Leistungsempfaengers (13b UStG)</source>
        <translation>Reverse charge (section 13b UStG)</translation>
    </message>
    <message>
        <source>Rechnung ueber Bauleistung (14b UStG)</source>
        <translation>Invoice for construction work (section 14b UStG)</translation>
    </message>
    <message>
        <source>Innergemeinschaftliche Lieferung (6a UStG)</source>
        <translation>Intra-community supply (section 6a UStG)</translation>
    </message>
    <message>
        <source>Wiedervorlage am</source>
        <translation>Resubmission on</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Zusatzinformation</source>
        <translation>Additional information</translation>
    </message>
    <message>
        <source>z. Hd.</source>
        <translation>Attn.</translation>
    </message>
    <message>
        <source>Kreditornummer</source>
        <translation>Creditor number</translation>
    </message>
    <message>
        <source>Kreditor-Bearbeiter</source>
        <translation>Creditor clerk</translation>
    </message>
    <message>
        <source>Debitornummer</source>
        <translation>Debtor number</translation>
    </message>
    <message>
        <source>Kreditlimit</source>
        <translation>Credit limit</translation>
    </message>
    <message>
        <source>Kreditversicherung</source>
        <translation>Credit insurance</translation>
    </message>
    <message>
        <source>Bonitaet</source>
        <translation>Credit rating</translation>
    </message>
    <message>
        <source>Kennzeichen (eines je Zeile)</source>
        <translation>Flags (one per line)</translation>
    </message>
    <message>
        <source>Adressen</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <source>Adresse auswaehlen</source>
        <translation>Choose address</translation>
    </message>
    <message>
        <source>Nummer, Name, Ort oder IBAN</source>
        <translation>Number, name, town or IBAN</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Uebernehmen</source>
        <translation>Take over</translation>
    </message>
    <message>
        <source>Bitte waehlen Sie eine Adresse aus.</source>
        <translation>Please choose an address.</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Name 1</source>
        <translation>Name 1</translation>
    </message>
    <message>
        <source>Name 2</source>
        <translation>Name 2</translation>
    </message>
    <message>
        <source>Name 3</source>
        <translation>Name 3</translation>
    </message>
    <message>
        <source>Name 4</source>
        <translation>Name 4</translation>
    </message>
    <message>
        <source>Strasse</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Merkmal</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>BLZ</source>
        <translation>Bank code</translation>
    </message>
    <message>
        <source>Konto</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Das Dokument &quot;%s&quot; ist keine PDF-Datei.</source>
        <translation>The document &quot;%s&quot; is not a PDF file.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; ist keine Datei.</source>
        <translation>&quot;%s&quot; is not a file.</translation>
    </message>
    <message>
        <source>Dokument scannen</source>
        <translation>Scan document</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Graustufen</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Scannen</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Seite drehen</source>
        <translation>Rotate page</translation>
    </message>
    <message>
        <source>Seite entfernen</source>
        <translation>Remove page</translation>
    </message>
    <message>
        <source>Datei hinzufuegen...</source>
        <translation>Add file...</translation>
    </message>
    <message>
        <source>PDF- und Bilddateien</source>
        <translation>PDF and image files</translation>
    </message>
    <message>
        <source>Scanner werden gesucht...</source>
        <translation>Looking for scanners...</translation>
    </message>
    <message>
        <source>Es wurde kein Scanner gefunden. Sie koennen stattdessen eine vorhandene PDF- oder Bilddatei hinzufuegen.</source>
        <translation>No scanner was found. You can add an existing PDF or image file instead.</translation>
    </message>
    <message>
        <source>Legen Sie die erste Seite ein und klicken Sie auf &quot;Scannen&quot;.</source>
        <translation>Insert the first page and click &quot;Scan&quot;.</translation>
    </message>
    <message>
        <source>Seite %d wird gescannt...</source>
        <translation>Scanning page %d...</translation>
    </message>
    <message>
        <source>Der Scanner hat kein Bild geliefert.</source>
        <translation>The scanner delivered no image.</translation>
    </message>
    <message>
        <source>%d Seite(n) gescannt. Legen Sie die naechste Seite ein oder speichern Sie das Dokument.</source>
        <translation>%d page(s) scanned. Insert the next page or save the document.</translation>
    </message>
    <message>
        <source>Der Scan ist fehlgeschlagen.</source>
        <translation>The scan failed.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; ist weder eine PDF-Datei noch ein Bild.</source>
        <translation>The file &quot;%s&quot; is neither a PDF file nor an image.</translation>
    </message>
    <message>
        <source>Seite %d</source>
        <translation>Page %d</translation>
    </message>
    <message>
        <source>Es wurde noch keine Seite gescannt.</source>
        <translation>No page has been scanned yet.</translation>
    </message>
    <message>
        <source>Aufruf: KWM00110 &lt;Mandant&gt; &lt;Benutzer&gt; -FD &lt;Dokument.PDF&gt;</source>
        <translation>Usage: KWM00110 &lt;tenant&gt; &lt;user&gt; -FD &lt;document.PDF&gt;</translation>
    </message>
    <message>
        <source>Der Wert &quot;%s&quot; fuer %s ist nicht lesbar.</source>
        <translation>The value &quot;%s&quot; for %s cannot be read.</translation>
    </message>
    <message>
        <source>Die E-Rechnung enthaelt keine Rechnungsnummer (BT-1).</source>
        <translation>The e-invoice has no invoice number (BT-1).</translation>
    </message>
    <message>
        <source>Die Datei ist weder eine UBL- noch eine CII-Rechnung (Element &quot;%s&quot;).</source>
        <translation>The file is neither a UBL nor a CII invoice (element &quot;%s&quot;).</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; kann nicht gelesen werden: %s</source>
        <translation>The file &quot;%s&quot; cannot be read: %s</translation>
    </message>
    <message>
        <source>Die Datei ist zu gross fuer eine E-Rechnung.</source>
        <translation>The file is too large for an e-invoice.</translation>
    </message>
    <message>
        <source>%s (und %d weitere Positionen)</source>
        <translation>%s (and %d more items)</translation>
    </message>
    <message>
        <source>Die Summe der Positionen (BT-106) ist laut Datei %s, die Positionen ergeben %s.</source>
        <translation>The sum of the lines (BT-106) is %s according to the file; the lines add up to %s.</translation>
    </message>
    <message>
        <source>Die Umsatzsteuer (BT-110) ist laut Datei %s, die MwSt-Zeilen ergeben %s.</source>
        <translation>The VAT (BT-110) is %s according to the file; the VAT rows add up to %s.</translation>
    </message>
    <message>
        <source>Der Bruttobetrag (BT-112) ist laut Datei %s, die MwSt-Zeilen ergeben %s.</source>
        <translation>The gross amount (BT-112) is %s according to the file; the VAT rows add up to %s.</translation>
    </message>
    <message>
        <source>Gutschrift</source>
        <translation>Credit note</translation>
    </message>
    <message>
        <source>Die eingebettete Rechnung der PDF-Datei ist nicht lesbar.</source>
        <translation>The invoice embedded in the PDF file cannot be read.</translation>
    </message>
    <message>
        <source>Die PDF-Datei enthaelt keine eingebettete E-Rechnung (factur-x.xml, zugferd-invoice.xml oder xrechnung.xml).</source>
        <translation>The PDF file carries no embedded e-invoice (factur-x.xml, zugferd-invoice.xml or xrechnung.xml).</translation>
    </message>
    <message>
        <source>Die PDF-Datei ist beschaedigt: %s</source>
        <translation>The PDF file is damaged: %s</translation>
    </message>
    <message>
        <source>Die Elemente sind zu tief verschachtelt.</source>
        <translation>The elements are nested too deeply.</translation>
    </message>
    <message>
        <source>Das Dokument enthaelt eine Dokumenttyp-Deklaration (DOCTYPE); solche Dokumente werden nicht gelesen.</source>
        <translation>The document contains a document type declaration (DOCTYPE); such documents are not read.</translation>
    </message>
    <message>
        <source>Die Datei ist kein gueltiges XML-Dokument (%s, Zeile %d, Spalte %d).</source>
        <translation>The file is not a valid XML document (%s, line %d, column %d).</translation>
    </message>
    <message>
        <source>Die lesbare PDF-Datei der Rechnung konnte nicht erzeugt werden.</source>
        <translation>The readable PDF file of the invoice could not be created.</translation>
    </message>
    <message>
        <source>Der Lieferant &quot;%s&quot; konnte nicht angelegt werden: %s</source>
        <translation>The supplier &quot;%s&quot; could not be created: %s</translation>
    </message>
    <message>
        <source>Die Rechnungsnummer kann keine Datei benennen.</source>
        <translation>The invoice number cannot name a file.</translation>
    </message>
    <message>
        <source>Die Rechnung &quot;%s&quot; des Lieferanten &quot;%s&quot; ist bereits erfasst (interne Nr. &quot;%s&quot;).</source>
        <translation>The invoice &quot;%s&quot; of supplier &quot;%s&quot; has already been entered (internal no. &quot;%s&quot;).</translation>
    </message>
    <message>
        <source>E-Rechnung importieren</source>
        <translation>Import e-invoice</translation>
    </message>
    <message>
        <source>E-Rechnungen (*.xml *.pdf *.XML *.PDF)</source>
        <translation>E-invoices (*.xml *.pdf *.XML *.PDF)</translation>
    </message>
    <message>
        <source>E-Rechnungen werden importiert ...</source>
        <translation>Importing e-invoices ...</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Nettobetrag</source>
        <translation>Net amount</translation>
    </message>
    <message>
        <source>Satz</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>MwSt</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Summe Positionen</source>
        <translation>Sum of lines</translation>
    </message>
    <message>
        <source>Umsatzsteuer</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Bruttobetrag</source>
        <translation>Gross amount</translation>
    </message>
    <message>
        <source>Bereits gezahlt</source>
        <translation>Already paid</translation>
    </message>
    <message>
        <source>Zahlbetrag</source>
        <translation>Amount due</translation>
    </message>
    <message>
        <source>Zahlung</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Rechnung</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Verkaeufer</source>
        <translation>Seller</translation>
    </message>
    <message>
        <source>Kaeufer</source>
        <translation>Buyer</translation>
    </message>
    <message>
        <source>Lesbare Darstellung einer elektronischen Rechnung; das Original ist die XML-Datei.</source>
        <translation>Readable rendering of an electronic invoice; the original is the XML file.</translation>
    </message>
    <message>
        <source>importiert</source>
        <translation>imported</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>importiert als &quot;%s&quot;</source>
        <translation>imported as &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Rechnung (Gutschriftsverfahren)</source>
        <translation>Invoice (self-billing)</translation>
    </message>
    <message>
        <source>neuer Lieferant &quot;%s&quot; (%s)</source>
        <translation>new supplier &quot;%s&quot; (%s)</translation>
    </message>
    <message>
        <source>Nachlaesse</source>
        <translation>Allowances</translation>
    </message>
    <message>
        <source>Zuschlaege</source>
        <translation>Charges</translation>
    </message>
    <message>
        <source>In &quot;%s&quot; wurde keine E-Rechnung (.xml, .pdf) gefunden.</source>
        <translation>No e-invoice (.xml, .pdf) was found in &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Datenbankserver.</source>
        <translation>No connection to the database server.</translation>
    </message>
    <message>
        <source>Der Datenbankserver hat die Anmeldung abgelehnt.</source>
        <translation>The database server refused the login.</translation>
    </message>
    <message>
        <source>Keine Berechtigung fuer diese Tabelle auf dem Datenbankserver.</source>
        <translation>No permission for this table on the database server.</translation>
    </message>
    <message>
        <source>(seit %s)</source>
        <translation>(since %s)</translation>
    </message>
    <message>
        <source>Die Sperre &quot;%s&quot; kann nicht gesetzt werden.</source>
        <translation>The lock "%s" cannot be set.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Datenbankserver darf kein Kennwort enthalten; es gehoert in die Datei ~/.pgpass.</source>
        <translation>The connection to the database server must not contain a password; it belongs in the file ~/.pgpass.</translation>
    </message>
    <message>
        <source>[Datenbank] Typ &quot;%s&quot; ist unbekannt (SQLite oder PostgreSQL).</source>
        <translation>[Datenbank] Typ "%s" is unknown (SQLite or PostgreSQL).</translation>
    </message>
    <message>
        <source>[Datenbank] Verbindung fehlt: die Verbindung zum PostgreSQL-Server.</source>
        <translation>[Datenbank] Verbindung is missing: the connection to the PostgreSQL server.</translation>
    </message>
    <message>
        <source>Das Journal in &quot;%s&quot; kann nicht geoeffnet werden.</source>
        <translation>The journal in "%s" cannot be opened.</translation>
    </message>
    <message>
        <source>Die Zieldatenbank kann nicht geoeffnet werden.</source>
        <translation>The target database cannot be opened.</translation>
    </message>
    <message>
        <source>Die Zieldatenbank enthaelt bereits Zeilen in %s; sie wird nicht ueberschrieben.</source>
        <translation>The target database already holds rows in %s; it is not overwritten.</translation>
    </message>
    <message>
        <source>%s: %s Zeilen kopiert, %s erwartet.</source>
        <translation>%s: %s rows copied, %s expected.</translation>
    </message>
    <message>
        <source>%1 Zeilen ...</source>
        <translation>%1 rows ...</translation>
    </message>
    <message>
        <source>Zaehler des Rechnungsjournals nicht angelegt: </source>
        <translation>Counters of the invoice journal not created: </translation>
    </message>
    <message>
        <source>Die Adressen in &quot;%s&quot; koennen nicht geoeffnet werden.</source>
        <translation>The addresses in "%s" cannot be opened.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; weicht nach dem Kopieren ab.</source>
        <translation>"%s" differs after copying.</translation>
    </message>
    <message>
        <source>Aufruf: kwm-migrate &lt;Journalordner&gt; &lt;Adressordner&gt; &lt;Verbindung&gt;</source>
        <translation>Usage: kwm-migrate &lt;journal folder&gt; &lt;address folder&gt; &lt;connection&gt;</translation>
    </message>
    <message>
        <source>Journal und Adressen sind auf dem Datenbankserver; alle Rechnungen und Adressen sind geprueft.</source>
        <translation>Journal and addresses are on the database server; every invoice and address has been checked.</translation>
    </message>
</context>
</TS>
