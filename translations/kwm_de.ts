<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de">
<context>
    <name>kwm</name>
    <message>
        <source>Eingangsrechnungsbuch</source>
        <translation>Eingangsrechnungsbuch</translation>
    </message>
    <message>
        <source>Rechnungsdaten</source>
        <translation>Rechnungsdaten</translation>
    </message>
    <message>
        <source>Informationen zur Rechnung</source>
        <translation>Informationen zur Rechnung</translation>
    </message>
    <message>
        <source>Zahlungen</source>
        <translation>Zahlungen</translation>
    </message>
    <message>
        <source>Kostentraegerbuchungen</source>
        <translation>Kostenträgerbuchungen</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Loeschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zahlung erfassen</source>
        <translation>Zahlung erfassen</translation>
    </message>
    <message>
        <source>Offene Verbindlichkeiten</source>
        <translation>Offene Verbindlichkeiten</translation>
    </message>
    <message>
        <source>Termin</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Kostentraeger</source>
        <translation>Kostenträger</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Bearbeitungsreihenfolge festlegen</source>
        <translation>Bearbeitungsreihenfolge festlegen</translation>
    </message>
    <message>
        <source>Bitte warten...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Bestaetigung</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Ignorieren</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>&amp;Alle</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>A&amp;lle Nein</source>
        <translation>A&amp;lle Nein</translation>
    </message>
    <message>
        <source>A&amp;lle Ja</source>
        <translation>A&amp;lle Ja</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Datenbankfehler.</source>
        <translation>Datenbankfehler.</translation>
    </message>
    <message>
        <source>Kann Verzeichnis nicht anlegen: %s</source>
        <translation>Kann Verzeichnis nicht anlegen: %s</translation>
    </message>
    <message>
        <source>Bitte warten, die Datenbank ist momentan durch den Benutzer &quot;%s&quot; gesperrt.</source>
        <translation>Bitte warten, die Datenbank ist momentan durch den Benutzer &quot;%s&quot; gesperrt.</translation>
    </message>
    <message>
        <source>Datei &quot;%s&quot; kann nicht gelesen werden.</source>
        <translation>Datei &quot;%s&quot; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Kann die angegebene Datei nicht finden: %s</source>
        <translation>Kann die angegebene Datei nicht finden: %s</translation>
    </message>
    <message>
        <source>Fehler beim Starten von &quot;%s&quot;.</source>
        <translation>Fehler beim Starten von &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Fehler beim Beenden von &quot;%s&quot;.</source>
        <translation>Fehler beim Beenden von &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Die Tabelle ist belegt.</source>
        <translation>Die Tabelle ist belegt.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Datenbank.</source>
        <translation>Die Datei ist keine Datenbank.</translation>
    </message>
    <message>
        <source>Die Datenbankdatei ist beschaedigt.</source>
        <translation>Die Datenbankdatei ist beschädigt.</translation>
    </message>
    <message>
        <source>Der Datentraeger ist voll.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Die Datenbank ist schreibgeschuetzt.</source>
        <translation>Die Datenbank ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Die Datenbankdatei kann nicht geoeffnet werden.</source>
        <translation>Die Datenbankdatei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Keine Berechtigung fuer die Datenbankdatei.</source>
        <translation>Keine Berechtigung für die Datenbankdatei.</translation>
    </message>
    <message>
        <source>Lese- oder Schreibfehler in der Datenbankdatei.</source>
        <translation>Lese- oder Schreibfehler in der Datenbankdatei.</translation>
    </message>
    <message>
        <source>Der Wert verletzt eine Regel der Tabelle.</source>
        <translation>Der Wert verletzt eine Regel der Tabelle.</translation>
    </message>
    <message>
        <source>Fehler der Datenbank.</source>
        <translation>Fehler der Datenbank.</translation>
    </message>
    <message>
        <source>Verzeichnis &quot;%s&quot; nicht gefunden.</source>
        <translation>Verzeichnis &quot;%s&quot; nicht gefunden.</translation>
    </message>
    <message>
        <source>Datei &quot;%s&quot; nicht gefunden.</source>
        <translation>Datei &quot;%s&quot; nicht gefunden.</translation>
    </message>
    <message>
        <source>Mandant</source>
        <translation>Mandant</translation>
    </message>
    <message>
        <source>Der Benutzer &quot;%s&quot; wurde nicht in der Konfigurationsdatei &quot;%s&quot; gefunden.</source>
        <translation>Der Benutzer &quot;%s&quot; wurde nicht in der Konfigurationsdatei &quot;%s&quot; gefunden.</translation>
    </message>
    <message>
        <source>Ihnen wurde der Zugriff zur Anwendung verweigert.</source>
        <translation>Ihnen wurde der Zugriff zur Anwendung verweigert.</translation>
    </message>
    <message>
        <source>Das Benutzerverzeichnis &quot;%s&quot; wurde nicht gefunden.</source>
        <translation>Das Benutzerverzeichnis &quot;%s&quot; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>XML-Analysefehler.</source>
        <translation>XML-Analysefehler.</translation>
    </message>
    <message>
        <source>Kann Datei &quot;%s&quot; nicht loeschen.</source>
        <translation>Kann Datei &quot;%s&quot; nicht löschen.</translation>
    </message>
    <message>
        <source>Konnte Rechnung &quot;%s&quot; nicht speichern.</source>
        <translation>Konnte Rechnung &quot;%s&quot; nicht speichern.</translation>
    </message>
    <message>
        <source>Konnte Datenbank fuer exklusiven Zugriff nicht sperren.</source>
        <translation>Konnte Datenbank für exklusiven Zugriff nicht sperren.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%s&quot; entspricht nicht den Auswahlkriterien eines Lieferanten (Nummernkreis &quot;%s&quot;, Adressgruppe &quot;%s&quot;).</source>
        <translation>Die Adresse &quot;%s&quot; entspricht nicht den Auswahlkriterien eines Lieferanten (Nummernkreis &quot;%s&quot;, Adressgruppe &quot;%s&quot;).</translation>
    </message>
    <message>
        <source>Die Rechnung-Nr. &quot;%s&quot; existiert bereits.</source>
        <translation>Die Rechnung-Nr. &quot;%s&quot; existiert bereits.</translation>
    </message>
    <message>
        <source>Interne Nr. &quot;%s&quot; - %s</source>
        <translation>Interne Nr. &quot;%s&quot; - %s</translation>
    </message>
    <message>
        <source>Suchindex des Rechnungsjournals wird aufgebaut...</source>
        <translation>Suchindex des Rechnungsjournals wird aufgebaut...</translation>
    </message>
    <message>
        <source>Naechster Wert ist leer.</source>
        <translation>Nächster Wert ist leer.</translation>
    </message>
    <message>
        <source>Nummernkreis nicht vorgegeben.</source>
        <translation>Nummernkreis nicht vorgegeben.</translation>
    </message>
    <message>
        <source>Nummernkreis enthaelt ungueltige Zeichen.</source>
        <translation>Nummernkreis enthält ungültige Zeichen.</translation>
    </message>
    <message>
        <source>Nummernkreis passt nicht zum naechsten Wert.</source>
        <translation>Nummernkreis passt nicht zum nächsten Wert.</translation>
    </message>
    <message>
        <source>Nummernkreis enthaelt keinen Zaehlerteil.</source>
        <translation>Nummernkreis enthält keinen Zählerteil.</translation>
    </message>
    <message>
        <source>Der Zaehler des Nummernkreises ist keine Zahl.</source>
        <translation>Der Zähler des Nummernkreises ist keine Zahl.</translation>
    </message>
    <message>
        <source>Maximale Laenge des Zaehlers des Nummernkreises ueberschritten.</source>
        <translation>Maximale Länge des Zählers des Nummernkreises überschritten.</translation>
    </message>
    <message>
        <source>netto</source>
        <translation>netto</translation>
    </message>
    <message>
        <source>Skonto</source>
        <translation>Skonto</translation>
    </message>
    <message>
        <source>Bis Monatsmitte/-ende plus %s Monate %s.</source>
        <translation>Bis Monatsmitte/-ende plus %s Monate %s.</translation>
    </message>
    <message>
        <source>Bis %d Tage %s.</source>
        <translation>Bis %d Tage %s.</translation>
    </message>
    <message>
        <source>Bis zum %s sind %n %s faellig.</source>
        <translation>Bis zum %s sind %n %s fällig.</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Scheck</source>
        <translation>Scheck</translation>
    </message>
    <message>
        <source>Ueberweisung</source>
        <translation>Überweisung</translation>
    </message>
    <message>
        <source>Europaueberweisung</source>
        <translation>Europaüberweisung</translation>
    </message>
    <message>
        <source>Lastschrift</source>
        <translation>Lastschrift</translation>
    </message>
    <message>
        <source>Vorkasse</source>
        <translation>Vorkasse</translation>
    </message>
    <message>
        <source>Nachnahme</source>
        <translation>Nachnahme</translation>
    </message>
    <message>
        <source>Kreditkarte</source>
        <translation>Kreditkarte</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>Onlinezahlung</source>
        <translation>Onlinezahlung</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%s&quot; wird auf Adresse &quot;%s&quot; weitergeleitet.</source>
        <translation>Die Adresse &quot;%s&quot; wird auf Adresse &quot;%s&quot; weitergeleitet.</translation>
    </message>
    <message>
        <source>Es kann keine neue freie Nummer ermittelt werden.</source>
        <translation>Es kann keine neue freie Nummer ermittelt werden.</translation>
    </message>
    <message>
        <source>Aendern Sie den Nummernkreis in der Systemverwaltung!</source>
        <translation>Ändern Sie den Nummernkreis in der Systemverwaltung!</translation>
    </message>
    <message>
        <source>Neue Eingangsrechnung</source>
        <translation>Neue Eingangsrechnung</translation>
    </message>
    <message>
        <source>Nummernkreis</source>
        <translation>Nummernkreis</translation>
    </message>
    <message>
        <source>Neue Rechnungs-Nr.</source>
        <translation>Neue Rechnungs-Nr.</translation>
    </message>
    <message>
        <source>Rechnungs-Nr. nach Nummernkreis</source>
        <translation>Rechnungs-Nr. nach Nummernkreis</translation>
    </message>
    <message>
        <source>Manuelle Rechnungs-Nr.</source>
        <translation>Manuelle Rechnungs-Nr.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Unerlaubte Zeichen in der Rechnungs-Nr.</source>
        <translation>Unerlaubte Zeichen in der Rechnungs-Nr.</translation>
    </message>
    <message>
        <source>Eine Rechnung mit dieser Nummer existiert bereits.</source>
        <translation>Eine Rechnung mit dieser Nummer existiert bereits.</translation>
    </message>
    <message>
        <source>Soll versucht werden eine neue freie Rechnungs-Nr. zu finden?</source>
        <translation>Soll versucht werden eine neue freie Rechnungs-Nr. zu finden?</translation>
    </message>
    <message>
        <source>100 Versuche durchgefuehrt.</source>
        <translation>100 Versuche durchgeführt.</translation>
    </message>
    <message>
        <source>Der Rechnung &quot;%s&quot; ist kein MwSt-Betrag zugeordnet.</source>
        <translation>Der Rechnung &quot;%s&quot; ist kein MwSt-Betrag zugeordnet.</translation>
    </message>
    <message>
        <source>Die Rechnung &quot;%s&quot; wurde nicht gespeichert.</source>
        <translation>Die Rechnung &quot;%s&quot; wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Rechnung &quot;%s&quot; existiert bereits.</source>
        <translation>Rechnung &quot;%s&quot; existiert bereits.</translation>
    </message>
    <message>
        <source>Soll die Rechnung &quot;%s&quot; geloescht werden?</source>
        <translation>Soll die Rechnung &quot;%s&quot; gelöscht werden?</translation>
    </message>
    <message>
        <source>Die Rechnung &quot;%s&quot; konnte nicht geloescht werden.</source>
        <translation>Die Rechnung &quot;%s&quot; konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Diese Rechnung ist beglichen.</source>
        <translation>Diese Rechnung ist beglichen.</translation>
    </message>
    <message>
        <source>Auftrag</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>ME</translation>
    </message>
    <message>
        <source>Einzelpreis</source>
        <translation>Einzelpreis</translation>
    </message>
    <message>
        <source>Katalog</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Artikel-Nr.</source>
        <translation>Artikel-Nr.</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Summe der Buchungen:</source>
        <translation>Summe der Buchungen:</translation>
    </message>
    <message>
        <source>Nettobetrag der Rechnung:</source>
        <translation>Nettobetrag der Rechnung:</translation>
    </message>
    <message>
        <source>Differenz:</source>
        <translation>Differenz:</translation>
    </message>
    <message>
        <source>Kostentraeger hinzufuegen</source>
        <translation>Kostenträger hinzufügen</translation>
    </message>
    <message>
        <source>Kostentraeger bearbeiten</source>
        <translation>Kostenträger bearbeiten</translation>
    </message>
    <message>
        <source>Kostentraeger loeschen</source>
        <translation>Kostenträger löschen</translation>
    </message>
    <message>
        <source>Lieferer</source>
        <translation>Lieferer</translation>
    </message>
    <message>
        <source>Rechnung-Nr.</source>
        <translation>Rechnung-Nr.</translation>
    </message>
    <message>
        <source>Rechnungsdatum</source>
        <translation>Rechnungsdatum</translation>
    </message>
    <message>
        <source>Valuta-Datum</source>
        <translation>Valuta-Datum</translation>
    </message>
    <message>
        <source>Faellig am</source>
        <translation>Fällig am</translation>
    </message>
    <message>
        <source>Belegart</source>
        <translation>Belegart</translation>
    </message>
    <message>
        <source>Kostenart</source>
        <translation>Kostenart</translation>
    </message>
    <message>
        <source>Gegenkonto</source>
        <translation>Gegenkonto</translation>
    </message>
    <message>
        <source>Vorgaben bearbeiten</source>
        <translation>Vorgaben bearbeiten</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Zahlungsweg</source>
        <translation>Zahlungsweg</translation>
    </message>
    <message>
        <source>Zahlungsbedingungen</source>
        <translation>Zahlungsbedingungen</translation>
    </message>
    <message>
        <source>Brutto</source>
        <translation>Brutto</translation>
    </message>
    <message>
        <source>MwSt-Betraege</source>
        <translation>MwSt-Beträge</translation>
    </message>
    <message>
        <source>Netto</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Zahlungsweg entfernen</source>
        <translation>Zahlungsweg entfernen</translation>
    </message>
    <message>
        <source>%n %s (%s%%) auf Netto %n</source>
        <translation>%n %s (%s%%) auf Netto %n</translation>
    </message>
    <message>
        <source>Angelegt am %s von %s.
Geaendert am %s von %s.</source>
        <translation>Angelegt am %s von %s.
Geändert am %s von %s.</translation>
    </message>
    <message>
        <source>Hinzufuegen</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Interne Nr.</source>
        <translation>Interne Nr.</translation>
    </message>
    <message>
        <source>Rechnungs-Nr.</source>
        <translation>Rechnungs-Nr.</translation>
    </message>
    <message>
        <source>An FiBu exportiert</source>
        <translation>An FiBu exportiert</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Erfassungsdatum</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Referenzen auf andere Rechnungen</source>
        <translation>Referenzen auf andere Rechnungen</translation>
    </message>
    <message>
        <source>Kennzeichen</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Kennzeichenauswahl</source>
        <translation>Kennzeichenauswahl</translation>
    </message>
    <message>
        <source>Auswahl Nummernkreis</source>
        <translation>Auswahl Nummernkreis</translation>
    </message>
    <message>
        <source>Neue interne laufende Nr.</source>
        <translation>Neue interne laufende Nr.</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Unerlaubte Zeichen in der Eingabe.</source>
        <translation>Unerlaubte Zeichen in der Eingabe.</translation>
    </message>
    <message>
        <source>Rechnung auswaehlen</source>
        <translation>Rechnung auswählen</translation>
    </message>
    <message>
        <source>Zum Speicher hinzufuegen</source>
        <translation>Zum Speicher hinzufügen</translation>
    </message>
    <message>
        <source>Speicher loeschen</source>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>Speicher</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Adresse &quot;%s&quot; nicht gefunden.</source>
        <translation>Adresse &quot;%s&quot; nicht gefunden.</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Zahlungsbedingungen aus Adressenstamm uebernehmen</source>
        <translation>Zahlungsbedingungen aus Adressenstamm übernehmen</translation>
    </message>
    <message>
        <source>Keine weiteren Mehrwertsteuerbetraege erforderlich.</source>
        <translation>Keine weiteren Mehrwertsteuerbeträge erforderlich.</translation>
    </message>
    <message>
        <source>Der Mehrwertsteuersatz %s%% existiert bereits.</source>
        <translation>Der Mehrwertsteuersatz %s%% existiert bereits.</translation>
    </message>
    <message>
        <source>Die Zahlungsbedingung existiert bereits.</source>
        <translation>Die Zahlungsbedingung existiert bereits.</translation>
    </message>
    <message>
        <source>Fehler beim Oeffnen der Datenbank &quot;%s&quot;.</source>
        <translation>Fehler beim Öffnen der Datenbank &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Fremdbel-Nr.</source>
        <translation>Fremdbel-Nr.</translation>
    </message>
    <message>
        <source>Suche starten</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Suche beenden</source>
        <translation>Suche beenden</translation>
    </message>
    <message>
        <source>Gehe zu</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Suchtext</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>faellig am</source>
        <translation>fällig am</translation>
    </message>
    <message>
        <source>Summe brutto</source>
        <translation>Summe brutto</translation>
    </message>
    <message>
        <source>Offener Betrag</source>
        <translation>Offener Betrag</translation>
    </message>
    <message>
        <source>Unbehandelte Ausnahme.</source>
        <translation>Unbehandelte Ausnahme.</translation>
    </message>
    <message>
        <source>Fehler anzeigen</source>
        <translation>Fehler anzeigen</translation>
    </message>
    <message>
        <source>Warnungen anzeigen</source>
        <translation>Warnungen anzeigen</translation>
    </message>
    <message>
        <source>Infos anzeigen</source>
        <translation>Infos anzeigen</translation>
    </message>
    <message>
        <source>Die Liste enthaelt Fehler.</source>
        <translation>Die Liste enthält Fehler.</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Rechnung &quot;%s&quot; nicht gefunden.</source>
        <translation>Rechnung &quot;%s&quot; nicht gefunden.</translation>
    </message>
    <message>
        <source>MwSt-Betrag</source>
        <translation>MwSt-Betrag</translation>
    </message>
    <message>
        <source>MwSt-Satz</source>
        <translation>MwSt-Satz</translation>
    </message>
    <message>
        <source>Sie muessen eine Mehrwertsteuersatz angeben.</source>
        <translation>Sie müssen eine Mehrwertsteuersatz angeben.</translation>
    </message>
    <message>
        <source>Zahlungsbedingung bearbeiten</source>
        <translation>Zahlungsbedingung bearbeiten</translation>
    </message>
    <message>
        <source>Es werden zwei Typen von Zahlungsbedingungen unterstuetzt.</source>
        <translation>Es werden zwei Typen von Zahlungsbedingungen unterstützt.</translation>
    </message>
    <message>
        <source>Waehlen Sie den gewuenschten Typ aus!</source>
        <translation>Wählen Sie den gewünschten Typ aus!</translation>
    </message>
    <message>
        <source>Zahlungsbedingungstyp</source>
        <translation>Zahlungsbedingungstyp</translation>
    </message>
    <message>
        <source>Bis x Tage</source>
        <translation>Bis x Tage</translation>
    </message>
    <message>
        <source>Bis Monatsmitte/-ende plus x halbe Monate</source>
        <translation>Bis Monatsmitte/-ende plus x halbe Monate</translation>
    </message>
    <message>
        <source>Zahlungsbedingung</source>
        <translation>Zahlungsbedingung</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>(0 Prozent = Netto)</source>
        <translation>(0 Prozent = Netto)</translation>
    </message>
    <message>
        <source>Eine Woche zaehlt</source>
        <translation>Eine Woche zählt</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>halbe Monate</source>
        <translation>halbe Monate</translation>
    </message>
    <message>
        <source>Zahlung bearbeiten</source>
        <translation>Zahlung bearbeiten</translation>
    </message>
    <message>
        <source>Zu zahlen</source>
        <translation>Zu zahlen</translation>
    </message>
    <message>
        <source>Erloes</source>
        <translation>Erlös</translation>
    </message>
    <message>
        <source>Gewaehrleistung</source>
        <translation>Gewährleistung</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Buchungsdatum</source>
        <translation>Buchungsdatum</translation>
    </message>
    <message>
        <source>Belegdatum</source>
        <translation>Belegdatum</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Die Summe der Zahlungen uebersteigt den Brutto-Rechnungsbetrag.</source>
        <translation>Die Summe der Zahlungen übersteigt den Brutto-Rechnungsbetrag.</translation>
    </message>
    <message>
        <source>Erfasste Zahlungen zur Rechnung</source>
        <translation>Erfasste Zahlungen zur Rechnung</translation>
    </message>
    <message>
        <source>Summe netto:</source>
        <translation>Summe netto:</translation>
    </message>
    <message>
        <source>Summe brutto:</source>
        <translation>Summe brutto:</translation>
    </message>
    <message>
        <source>Kosten</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Erfassen</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>%n %s zum Steuersatz %s%%</source>
        <translation>%n %s zum Steuersatz %s%%</translation>
    </message>
    <message>
        <source>Felder, die mit der Eingabetaste angesprungen werden:</source>
        <translation>Felder, die mit der Eingabetaste angesprungen werden:</translation>
    </message>
    <message>
        <source>Suchindex des Rechnungsjournals nicht angelegt: </source>
        <translation>Suchindex des Rechnungsjournals nicht angelegt: </translation>
    </message>
    <message>
        <source>Der Ordner in &quot;%s&quot; ist leer oder nicht absolut: &quot;%s&quot;</source>
        <translation>Der Ordner in &quot;%s&quot; ist leer oder nicht absolut: &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Der private temporaere Ordner &quot;%s&quot; ist kein eigener Ordner des Benutzers oder ist fuer andere zugaenglich.</source>
        <translation>Der private temporäre Ordner &quot;%s&quot; ist kein eigener Ordner des Benutzers oder ist für andere zugänglich.</translation>
    </message>
    <message>
        <source>Die Datenbank des Journals &quot;%s&quot; fehlt oder ist leer; ein neues leeres Journal wird nicht angelegt.</source>
        <translation>Die Datenbank des Journals &quot;%s&quot; fehlt oder ist leer; ein neues leeres Journal wird nicht angelegt.</translation>
    </message>
    <message>
        <source>Die Rechnung &quot;%s&quot; wurde inzwischen von %s am %s geaendert. Ihre Aenderungen wurden nicht gespeichert.</source>
        <translation>Die Rechnung &quot;%s&quot; wurde inzwischen von %s am %s geändert. Ihre Änderungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Das Eingangsrechnungsbuch konnte nicht geoeffnet werden.</source>
        <translation>Das Eingangsrechnungsbuch konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Soll die gespeicherte Fassung der Rechnung &quot;%s&quot; geladen werden? Ihre Aenderungen gehen dabei verloren.</source>
        <translation>Soll die gespeicherte Fassung der Rechnung &quot;%s&quot; geladen werden? Ihre Änderungen gehen dabei verloren.</translation>
    </message>
    <message>
        <source>Die Aenderungen an der Rechnung &quot;%s&quot; wurden nicht gespeichert. Sollen sie verworfen werden?</source>
        <translation>Die Änderungen an der Rechnung &quot;%s&quot; wurden nicht gespeichert. Sollen sie verworfen werden?</translation>
    </message>
    <message>
        <source>Das Installationsverzeichnis ist leer.</source>
        <translation>Das Installationsverzeichnis ist leer.</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Das Ausfuehrungsdatum kann fruehestens morgen sein.</source>
        <translation>Das Ausführungsdatum kann frühestens morgen sein.</translation>
    </message>
    <message>
        <source>Das Ausfuehrungsdatum darf hoechstens 15 Tage ueber dem Erstellungsdatum liegen.</source>
        <translation>Das Ausführungsdatum darf höchstens 15 Tage über dem Erstellungsdatum liegen.</translation>
    </message>
    <message>
        <source>Glaeubiger-ID fehlt.</source>
        <translation>Gläubiger-ID fehlt.</translation>
    </message>
    <message>
        <source>IBAN-Nummer ist nicht gueltig.</source>
        <translation>IBAN-Nummer ist nicht gültig.</translation>
    </message>
    <message>
        <source>Das Land &quot;%s&quot; wird nicht unterstuetzt.</source>
        <translation>Das Land &quot;%s&quot; wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Buchung %d enthaelt keinen Verwendungszweck.</source>
        <translation>Buchung %d enthält keinen Verwendungszweck.</translation>
    </message>
    <message>
        <source>Es sind keine Buchungssaetze zum Exportieren da.</source>
        <translation>Es sind keine Buchungssätze zum Exportieren da.</translation>
    </message>
    <message>
        <source>Ueberweisung wird nicht generiert.</source>
        <translation>Überweisung wird nicht generiert.</translation>
    </message>
    <message>
        <source>Keine Bankverbindung zur Adresse &quot;%s&quot; hinterlegt.</source>
        <translation>Keine Bankverbindung zur Adresse &quot;%s&quot; hinterlegt.</translation>
    </message>
    <message>
        <source>Der Ueberweisungsbetrag ist &lt;= 0.</source>
        <translation>Der Überweisungsbetrag ist &lt;= 0.</translation>
    </message>
    <message>
        <source>Entfernen Sie entsprechende Gutschriften aus der Zahlungsliste.</source>
        <translation>Entfernen Sie entsprechende Gutschriften aus der Zahlungsliste.</translation>
    </message>
    <message>
        <source>Geben Sie ein Rechnungsdatum an!</source>
        <translation>Geben Sie ein Rechnungsdatum an!</translation>
    </message>
    <message>
        <source>Geben Sie ein groesseres Rechnungsdatum an!</source>
        <translation>Geben Sie ein größeres Rechnungsdatum an!</translation>
    </message>
    <message>
        <source>Geben Sie ein Faelligkeitsdatum an!</source>
        <translation>Geben Sie ein Fälligkeitsdatum an!</translation>
    </message>
    <message>
        <source>Geben Sie ein groesseres Faelligkeitsdatum an!</source>
        <translation>Geben Sie ein größeres Fälligkeitsdatum an!</translation>
    </message>
    <message>
        <source>Offene Betraege nach Faelligkeitswoche</source>
        <translation>Offene Beträge nach Fälligkeitswoche</translation>
    </message>
    <message>
        <source>Ueberfaellig</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Diese Woche</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>KW %d</source>
        <translation>KW %d</translation>
    </message>
    <message>
        <source>Der Lieferant hat diese Rechnung-Nr. mehrfach verwendet: Vorsicht vor doppelter Zahlung.</source>
        <translation>Der Lieferant hat diese Rechnung-Nr. mehrfach verwendet: Vorsicht vor doppelter Zahlung.</translation>
    </message>
    <message>
        <source>Bitte warten ...</source>
        <translation>Bitte warten ...</translation>
    </message>
    <message>
        <source>Keine offenen Verbindlichkeiten gefunden.</source>
        <translation>Keine offenen Verbindlichkeiten gefunden.</translation>
    </message>
    <message>
        <source>Der Lieferant &quot;%s&quot; hat die Rechnung-Nr. &quot;%s&quot; mehrfach verwendet. Soll die Rechnung &quot;%s&quot; trotzdem bezahlt werden?</source>
        <translation>Der Lieferant &quot;%s&quot; hat die Rechnung-Nr. &quot;%s&quot; mehrfach verwendet. Soll die Rechnung &quot;%s&quot; trotzdem bezahlt werden?</translation>
    </message>
    <message>
        <source>Nichts zum Drucken gefunden.</source>
        <translation>Nichts zum Drucken gefunden.</translation>
    </message>
    <message>
        <source>Haben Sie schon auf Suchen geklickt?</source>
        <translation>Haben Sie schon auf Suchen geklickt?</translation>
    </message>
    <message>
        <source>Sollen Betraege an den selben Lieferanten in einer Ueberweisung zusammengefasst werden?</source>
        <translation>Sollen Beträge an den selben Lieferanten in einer Überweisung zusammengefasst werden?</translation>
    </message>
    <message>
        <source>Nichts zum Exportieren gefunden.</source>
        <translation>Nichts zum Exportieren gefunden.</translation>
    </message>
    <message>
        <source>Oder es wurden keine Zahlungswege hinterlegt.</source>
        <translation>Oder es wurden keine Zahlungswege hinterlegt.</translation>
    </message>
    <message>
        <source>Sollen die Zahlungen jetzt verbucht werden?</source>
        <translation>Sollen die Zahlungen jetzt verbucht werden?</translation>
    </message>
    <message>
        <source>Such-Assistent</source>
        <translation>Such-Assistent</translation>
    </message>
    <message>
        <source>Ab folgendem Rechnungsdatum suchen</source>
        <translation>Ab folgendem Rechnungsdatum suchen</translation>
    </message>
    <message>
        <source>Alle offenen Rechnungen</source>
        <translation>Alle offenen Rechnungen</translation>
    </message>
    <message>
        <source>Offene Rechnungen bis zum Rechnungsdatum</source>
        <translation>Offene Rechnungen bis zum Rechnungsdatum</translation>
    </message>
    <message>
        <source>Offene Rechnungen bis zum Faelligkeitsdatum</source>
        <translation>Offene Rechnungen bis zum Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Auch offene Rechnungen beachten, deren  Faelligkeitsdatum nach dem Suchdatum liegt, aber vor dem Suchdatum ueber einen Skontotermin verfuegen?</source>
        <translation>Auch offene Rechnungen beachten, deren  Fälligkeitsdatum nach dem Suchdatum liegt, aber vor dem Suchdatum über einen Skontotermin verfügen?</translation>
    </message>
    <message>
        <source>Nur einen Lieferanten beachten</source>
        <translation>Nur einen Lieferanten beachten</translation>
    </message>
    <message>
        <source>Bis zu welchem Datum soll auf Skonto geprueft werden?</source>
        <translation>Bis zu welchem Datum soll auf Skonto geprüft werden?</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Offene Verbindlichkeiten mit Skonto</source>
        <translation>Offene Verbindlichkeiten mit Skonto</translation>
    </message>
    <message>
        <source>Nach dieser Spalte kann nicht sortiert werden.</source>
        <translation>Nach dieser Spalte kann nicht sortiert werden.</translation>
    </message>
    <message>
        <source>Zahlung hinzufuegen</source>
        <translation>Zahlung hinzufügen</translation>
    </message>
    <message>
        <source>Zahlung mit Skonto hinzufuegen</source>
        <translation>Zahlung mit Skonto hinzufügen</translation>
    </message>
    <message>
        <source>Alle hinzufuegen</source>
        <translation>Alle hinzufügen</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Vorgesehener Zahlungsumfang</source>
        <translation>Vorgesehener Zahlungsumfang</translation>
    </message>
    <message>
        <source>Alle entfernen</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Verbuchen</source>
        <translation>Verbuchen</translation>
    </message>
    <message>
        <source>Export in das SEPA-Format</source>
        <translation>Export in das SEPA-Format</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Verzeichnis oeffnen</source>
        <translation>Verzeichnis öffnen</translation>
    </message>
    <message>
        <source>Zielverzeichnis fuer Ausgabedateien</source>
        <translation>Zielverzeichnis für Ausgabedateien</translation>
    </message>
    <message>
        <source>Ausfuehrungsdatum</source>
        <translation>Ausführungsdatum</translation>
    </message>
    <message>
        <source>Auftraggeber</source>
        <translation>Auftraggeber</translation>
    </message>
    <message>
        <source>BIC</source>
        <translation>BIC</translation>
    </message>
    <message>
        <source>Glaeubiger-ID</source>
        <translation>Gläubiger-ID</translation>
    </message>
    <message>
        <source>Format der Bankdatei</source>
        <translation>Format der Bankdatei</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Buchungssaetze bearbeiten</source>
        <translation>Buchungssätze bearbeiten</translation>
    </message>
    <message>
        <source>Kontoinhaber</source>
        <translation>Kontoinhaber</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Verwendungszweck</source>
        <translation>Verwendungszweck</translation>
    </message>
    <message>
        <source>Zusammenfassung</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; existiert bereits.</source>
        <translation>Die Datei &quot;%s&quot; existiert bereits.</translation>
    </message>
    <message>
        <source>Ueberschreiben?</source>
        <translation>Überschreiben?</translation>
    </message>
    <message>
        <source>Text wird gekuerzt.</source>
        <translation>Text wird gekürzt.</translation>
    </message>
    <message>
        <source>Maximal 140 Zeichen erlaubt.</source>
        <translation>Maximal 140 Zeichen erlaubt.</translation>
    </message>
    <message>
        <source>Datei: </source>
        <translation>Datei: </translation>
    </message>
    <message>
        <source>Zielverzeichnis</source>
        <translation>Zielverzeichnis</translation>
    </message>
    <message>
        <source>Lieferant</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; konnte nicht gespeichert werden: %s</source>
        <translation>Die Datei &quot;%s&quot; konnte nicht gespeichert werden: %s</translation>
    </message>
    <message>
        <source>keine gewoehnliche Datei</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Die Sperrdatei &quot;%s&quot; kann nicht benutzt werden: %s</source>
        <translation>Die Sperrdatei &quot;%s&quot; kann nicht benutzt werden: %s</translation>
    </message>
    <message>
        <source>Die Sperre &quot;%s&quot; wird gehalten: %s</source>
        <translation>Die Sperre &quot;%s&quot; wird gehalten: %s</translation>
    </message>
    <message>
        <source>Objekt:</source>
        <translation>Objekt:</translation>
    </message>
    <message>
        <source>Programm:</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <source>Fehlerhafte Datei &quot;%s&quot;: der Eintrag &quot;%s&quot; fehlt.</source>
        <translation>Fehlerhafte Datei &quot;%s&quot;: der Eintrag &quot;%s&quot; fehlt.</translation>
    </message>
    <message>
        <source>Die Daten &quot;%s&quot; sind fehlerhaft (Zeile %s, Spalte %s).</source>
        <translation>Die Daten &quot;%s&quot; sind fehlerhaft (Zeile %s, Spalte %s).</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; ist fehlerhaft (Zeile %s, Spalte %s).</source>
        <translation>Die Datei &quot;%s&quot; ist fehlerhaft (Zeile %s, Spalte %s).</translation>
    </message>
    <message>
        <source>Die Kostentraegerbuchung der Rechnung &quot;%s&quot; wurde inzwischen geaendert oder geloescht.</source>
        <translation>Die Kostenträgerbuchung der Rechnung &quot;%s&quot; wurde inzwischen geändert oder gelöscht.</translation>
    </message>
    <message>
        <source>Die Kostentraegerbuchung der Rechnung &quot;%s&quot; wurde nicht gespeichert.</source>
        <translation>Die Kostenträgerbuchung der Rechnung &quot;%s&quot; wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Die MwSt-Betraege der Rechnung &quot;%s&quot; ergeben zusammen %s, der Bruttobetrag ist %s.</source>
        <translation>Die MwSt-Beträge der Rechnung &quot;%s&quot; ergeben zusammen %s, der Bruttobetrag ist %s.</translation>
    </message>
    <message>
        <source>Die Rechnung &quot;%s&quot; ist am %s faellig, vor ihrem Rechnungsdatum %s.</source>
        <translation>Die Rechnung &quot;%s&quot; ist am %s fällig, vor ihrem Rechnungsdatum %s.</translation>
    </message>
    <message>
        <source>Aufruf: KWM00607 &lt;Mandant&gt; &lt;Benutzer&gt; [-SR &lt;Rechnungs-Nr.&gt;]</source>
        <translation>Aufruf: KWM00607 &lt;Mandant&gt; &lt;Benutzer&gt; [-SR &lt;Rechnungs-Nr.&gt;]</translation>
    </message>
    <message>
        <source>&quot;%s&quot; ist kein gueltiges Datum.</source>
        <translation>&quot;%s&quot; ist kein gültiges Datum.</translation>
    </message>
    <message>
        <source>Auftrags-Nr.</source>
        <translation>Auftrags-Nr.</translation>
    </message>
    <message>
        <source>Artikelgruppe</source>
        <translation>Artikelgruppe</translation>
    </message>
    <message>
        <source>Fehler beim Auswerten der Formel.</source>
        <translation>Fehler beim Auswerten der Formel.</translation>
    </message>
    <message>
        <source>Sie muessen eine Auftragsnummer angeben!</source>
        <translation>Sie müssen eine Auftragsnummer angeben!</translation>
    </message>
    <message>
        <source>Sie muessen eine Menge angeben.</source>
        <translation>Sie müssen eine Menge angeben.</translation>
    </message>
    <message>
        <source>Sie muessen einen Einzelpreis angeben.</source>
        <translation>Sie müssen einen Einzelpreis angeben.</translation>
    </message>
    <message>
        <source>Die Nummernkreise konnten nicht in &quot;%s&quot; gespeichert werden.</source>
        <translation>Die Nummernkreise konnten nicht in &quot;%s&quot; gespeichert werden.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>SEPA-Format</source>
        <translation>SEPA-Format</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nachrichten-ID</source>
        <translation>Nachrichten-ID</translation>
    </message>
    <message>
        <source>Mandatsreferenz</source>
        <translation>Mandatsreferenz</translation>
    </message>
    <message>
        <source>Datum der Mandatsunterschrift</source>
        <translation>Datum der Mandatsunterschrift</translation>
    </message>
    <message>
        <source>Sequenztyp</source>
        <translation>Sequenztyp</translation>
    </message>
    <message>
        <source>Mandatsaenderung</source>
        <translation>Mandatsänderung</translation>
    </message>
    <message>
        <source>den Auftraggeber</source>
        <translation>den Auftraggeber</translation>
    </message>
    <message>
        <source>den Auftraggeber &quot;%s&quot;</source>
        <translation>den Auftraggeber &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Zeile %s</source>
        <translation>Zeile %s</translation>
    </message>
    <message>
        <source>&quot;%s&quot; (Zeile %s)</source>
        <translation>&quot;%s&quot; (Zeile %s)</translation>
    </message>
    <message>
        <source>Fuer %s ist das Feld &quot;%s&quot; leer oder enthaelt nur Zeichen, die eine SEPA-Datei nicht aufnehmen kann.</source>
        <translation>Für %s ist das Feld &quot;%s&quot; leer oder enthält nur Zeichen, die eine SEPA-Datei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>Fuer %s ist &quot;%s&quot; im Feld &quot;%s&quot; ungueltig.</source>
        <translation>Für %s ist &quot;%s&quot; im Feld &quot;%s&quot; ungültig.</translation>
    </message>
    <message>
        <source>Fuer %s fehlt das Feld &quot;%s&quot;.</source>
        <translation>Für %s fehlt das Feld &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Fuer %s ist das Feld &quot;%s&quot; laenger als %s Zeichen.</source>
        <translation>Für %s ist das Feld &quot;%s&quot; länger als %s Zeichen.</translation>
    </message>
    <message>
        <source>Fuer %s liegt der Betrag %s nicht zwischen 0,01 und 999.999.999,99.</source>
        <translation>Für %s liegt der Betrag %s nicht zwischen 0,01 und 999.999.999,99.</translation>
    </message>
    <message>
        <source>Fuer %s ist keine BIC angegeben. Das Format pain.%s verlangt eine BIC.</source>
        <translation>Für %s ist keine BIC angegeben. Das Format pain.%s verlangt eine BIC.</translation>
    </message>
    <message>
        <source>Die Datei %s wird in das Verzeichnis %s kopiert.</source>
        <translation>Die Datei %s wird in das Verzeichnis %s kopiert.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; konnte nicht ersetzt werden.</source>
        <translation>Die Datei &quot;%s&quot; konnte nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; konnte nicht kopiert werden.</source>
        <translation>Die Datei &quot;%s&quot; konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Dokument loeschen</source>
        <translation>Dokument löschen</translation>
    </message>
    <message>
        <source>Dokument zu dieser Rechnung oeffnen.</source>
        <translation>Dokument zu dieser Rechnung öffnen.</translation>
    </message>
    <message>
        <source>Dokument zu dieser Rechnung hinzufuegen.</source>
        <translation>Dokument zu dieser Rechnung hinzufügen.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Waehlen Sie eine Datei aus!</source>
        <translation>Wählen Sie eine Datei aus!</translation>
    </message>
    <message>
        <source>PDF-Dateien</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <source>Moechten Sie das Dokument wirklich loeschen?</source>
        <translation>Möchten Sie das Dokument wirklich löschen?</translation>
    </message>
    <message>
        <source>Dokument wurde geloescht.</source>
        <translation>Dokument wurde gelöscht.</translation>
    </message>
    <message>
        <source>Kein Dokument</source>
        <translation>Kein Dokument</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Vergroessern</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Seitenbreite</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht angezeigt werden.</source>
        <translation>Das Dokument kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Seite %s von %s</source>
        <translation>Seite %s von %s</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Dokument neben der Rechnung zeigen</source>
        <translation>Dokument neben der Rechnung zeigen</translation>
    </message>
    <message>
        <source>Adress-Nr.</source>
        <translation>Adress-Nr.</translation>
    </message>
    <message>
        <source>Angebots-Nr.</source>
        <translation>Angebots-Nr.</translation>
    </message>
    <message>
        <source>Bestell-Nr.</source>
        <translation>Bestell-Nr.</translation>
    </message>
    <message>
        <source>Bestellung</source>
        <translation>Bestellung</translation>
    </message>
    <message>
        <source>Kommissionsauftrag</source>
        <translation>Kommissionsauftrag</translation>
    </message>
    <message>
        <source>Angebot</source>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>Eingangsrechnung</source>
        <translation>Eingangsrechnung</translation>
    </message>
    <message>
        <source>Ausgangsrechnung</source>
        <translation>Ausgangsrechnung</translation>
    </message>
    <message>
        <source>Adressnummer</source>
        <translation>Adressnummer</translation>
    </message>
    <message>
        <source>Anzeigetext</source>
        <translation>Anzeigetext</translation>
    </message>
    <message>
        <source>Adressgruppe</source>
        <translation>Adressgruppe</translation>
    </message>
    <message>
        <source>Weiterleitung an</source>
        <translation>Weiterleitung an</translation>
    </message>
    <message>
        <source>Wiedervorlage-Text</source>
        <translation>Wiedervorlage-Text</translation>
    </message>
    <message>
        <source>Wiedervorlage fuer</source>
        <translation>Wiedervorlage für</translation>
    </message>
    <message>
        <source>&quot;%s&quot; darf hoechstens %d Zeichen lang sein.</source>
        <translation>&quot;%s&quot; darf höchstens %d Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Die Adressen konnten nicht geoeffnet werden.</source>
        <translation>Die Adressen konnten nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Die BIC &quot;%s&quot; hat nicht die Form einer BIC (8 oder 11 Buchstaben und Ziffern).</source>
        <translation>Die BIC &quot;%s&quot; hat nicht die Form einer BIC (8 oder 11 Buchstaben und Ziffern).</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Adressnummer ein.</source>
        <translation>Bitte geben Sie eine Adressnummer ein.</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Anzeigetext ein.</source>
        <translation>Bitte geben Sie einen Anzeigetext ein.</translation>
    </message>
    <message>
        <source>Eine Adresse kann nicht auf sich selbst weitergeleitet werden.</source>
        <translation>Eine Adresse kann nicht auf sich selbst weitergeleitet werden.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%s&quot; fuer die Weiterleitung gibt es nicht.</source>
        <translation>Die Adresse &quot;%s&quot; für die Weiterleitung gibt es nicht.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%s&quot; konnte nicht gespeichert werden.</source>
        <translation>Die Adresse &quot;%s&quot; konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Die Adressnummer &quot;%s&quot; ist bereits vergeben.</source>
        <translation>Die Adressnummer &quot;%s&quot; ist bereits vergeben.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%s&quot; wurde inzwischen von %s am %s geaendert. Ihre Aenderungen wurden nicht gespeichert.</source>
        <translation>Die Adresse &quot;%s&quot; wurde inzwischen von %s am %s geändert. Ihre Änderungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%s&quot; wurde inzwischen geloescht. Ihre Aenderungen wurden nicht gespeichert.</source>
        <translation>Die Adresse &quot;%s&quot; wurde inzwischen gelöscht. Ihre Änderungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Aufruf: KWM00207 &lt;Mandant&gt; &lt;Benutzer&gt; [-SA &lt;Adress-Nr.&gt;] [-ONE -GA -TEMP &lt;Austauschdatei&gt;]</source>
        <translation>Aufruf: KWM00207 &lt;Mandant&gt; &lt;Benutzer&gt; [-SA &lt;Adress-Nr.&gt;] [-ONE -GA -TEMP &lt;Austauschdatei&gt;]</translation>
    </message>
    <message>
        <source>Die Austauschdatei &quot;%s&quot; liegt nicht im privaten temporaeren Verzeichnis &quot;%s&quot;. Es wird keine Adresse uebergeben.</source>
        <translation>Die Austauschdatei &quot;%s&quot; liegt nicht im privaten temporären Verzeichnis &quot;%s&quot;. Es wird keine Adresse übergeben.</translation>
    </message>
    <message>
        <source>Adresse bearbeiten</source>
        <translation>Adresse bearbeiten</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Eingangs-Rechnung</source>
        <translation>Eingangs-Rechnung</translation>
    </message>
    <message>
        <source>Unbekannte Ressource</source>
        <translation>Unbekannte Ressource</translation>
    </message>
    <message>
        <source>Datensatz wurde nicht geschrieben.</source>
        <translation>Datensatz wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>Das Wiederholungs-Intervall darf nicht 0 sein.</source>
        <translation>Das Wiederholungs-Intervall darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>Waehlen Sie einen Benutzer fuer diesen Termin aus!</source>
        <translation>Wählen Sie einen Benutzer für diesen Termin aus!</translation>
    </message>
    <message>
        <source>Die Startzeit muss vor der Endezeit liegen.</source>
        <translation>Die Startzeit muss vor der Endezeit liegen.</translation>
    </message>
    <message>
        <source>Termin eintragen fuer Ressource / Benutzer</source>
        <translation>Termin eintragen für Ressource / Benutzer</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Endezeit</source>
        <translation>Endezeit</translation>
    </message>
    <message>
        <source>Erinnerung</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Erneutes Auftreten des Termins</source>
        <translation>Erneutes Auftreten des Termins</translation>
    </message>
    <message>
        <source>Anschriften</source>
        <translation>Anschriften</translation>
    </message>
    <message>
        <source>Kontakte</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Zahlungswege</source>
        <translation>Zahlungswege</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>USt-IdNr.</source>
        <translation>USt-IdNr.</translation>
    </message>
    <message>
        <source>Steuernummer</source>
        <translation>Steuernummer</translation>
    </message>
    <message>
        <source>Unsere Kundennummer</source>
        <translation>Unsere Kundennummer</translation>
    </message>
    <message>
        <source>MwSt. ausweisen</source>
        <translation>MwSt. ausweisen</translation>
    </message>
    <message>
        <source>MwSt. nicht ausweisen</source>
        <translation>MwSt. nicht ausweisen</translation>
    </message>
    <message>
        <source>MwSt. im Bruttobetrag enthalten</source>
        <translation>MwSt. im Bruttobetrag enthalten</translation>
    </message>
    <message>
        <source>MwSt.-Ausweis</source>
        <translation>MwSt.-Ausweis</translation>
    </message>
    <message>
        <source>Steuerschuldnerschaft des Leistungsempfaengers (13b UStG)</source>
        <translation>Steuerschuldnerschaft des Leistungsempfängers (13b UStG)</translation>
    </message>
    <message>
        <source>Rechnung ueber Bauleistung (14b UStG)</source>
        <translation>Rechnung über Bauleistung (14b UStG)</translation>
    </message>
    <message>
        <source>Innergemeinschaftliche Lieferung (6a UStG)</source>
        <translation>Innergemeinschaftliche Lieferung (6a UStG)</translation>
    </message>
    <message>
        <source>Wiedervorlage am</source>
        <translation>Wiedervorlage am</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Zusatzinformation</source>
        <translation>Zusatzinformation</translation>
    </message>
    <message>
        <source>z. Hd.</source>
        <translation>z. Hd.</translation>
    </message>
    <message>
        <source>Kreditornummer</source>
        <translation>Kreditornummer</translation>
    </message>
    <message>
        <source>Kreditor-Bearbeiter</source>
        <translation>Kreditor-Bearbeiter</translation>
    </message>
    <message>
        <source>Debitornummer</source>
        <translation>Debitornummer</translation>
    </message>
    <message>
        <source>Kreditlimit</source>
        <translation>Kreditlimit</translation>
    </message>
    <message>
        <source>Kreditversicherung</source>
        <translation>Kreditversicherung</translation>
    </message>
    <message>
        <source>Bonitaet</source>
        <translation>Bonität</translation>
    </message>
    <message>
        <source>Kennzeichen (eines je Zeile)</source>
        <translation>Kennzeichen (eines je Zeile)</translation>
    </message>
    <message>
        <source>Adressen</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Adresse auswaehlen</source>
        <translation>Adresse auswählen</translation>
    </message>
    <message>
        <source>Nummer, Name, Ort oder IBAN</source>
        <translation>Nummer, Name, Ort oder IBAN</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Uebernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Bitte waehlen Sie eine Adresse aus.</source>
        <translation>Bitte wählen Sie eine Adresse aus.</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Ausfuehren</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Ganztaegig</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Erinnerung ueber SMS</source>
        <translation>Erinnerung über SMS</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>taeglich</source>
        <translation>täglich</translation>
    </message>
    <message>
        <source>woechentlich</source>
        <translation>wöchentlich</translation>
    </message>
    <message>
        <source>monatlich per Tag</source>
        <translation>monatlich per Tag</translation>
    </message>
    <message>
        <source>monatlich per Datum</source>
        <translation>monatlich per Datum</translation>
    </message>
    <message>
        <source>jaehrlich per Tag</source>
        <translation>jährlich per Tag</translation>
    </message>
    <message>
        <source>jaehrlich per Datum</source>
        <translation>jährlich per Datum</translation>
    </message>
    <message>
        <source>definiert</source>
        <translation>definiert</translation>
    </message>
    <message>
        <source>Immer</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Intervall (in Tagen)</source>
        <translation>Intervall (in Tagen)</translation>
    </message>
    <message>
        <source>Wiederholen bis</source>
        <translation>Wiederholen bis</translation>
    </message>
    <message>
        <source>Auswahlliste bearbeiten</source>
        <translation>Auswahlliste bearbeiten</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Faellig am %s</source>
        <translation>Fällig am %s</translation>
    </message>
    <message>
        <source>Skonto bis %s</source>
        <translation>Skonto bis %s</translation>
    </message>
    <message>
        <source>Kein Skonto mehr offen</source>
        <translation>Kein Skonto mehr offen</translation>
    </message>
    <message>
        <source>Hier klicken, um einen Vorgang zuzuweisen.</source>
        <translation>Hier klicken, um einen Vorgang zuzuweisen.</translation>
    </message>
    <message>
        <source>Vorgang oeffnen</source>
        <translation>Vorgang öffnen</translation>
    </message>
    <message>
        <source>Zuweisung entfernen</source>
        <translation>Zuweisung entfernen</translation>
    </message>
    <message>
        <source>Fuer den Planer %s ist keine Terminuebergabe vorgesehen. Der Termin wurde nicht eingetragen.</source>
        <translation>Für den Planer %s ist keine Terminübergabe vorgesehen. Der Termin wurde nicht eingetragen.</translation>
    </message>
    <message>
        <source>Drucklayout &quot;%s&quot; nicht gefunden.</source>
        <translation>Drucklayout &quot;%s&quot; nicht gefunden.</translation>
    </message>
    <message>
        <source>Der Druckauftrag &quot;%s&quot; kann nicht angelegt werden.</source>
        <translation>Der Druckauftrag &quot;%s&quot; kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Der Druckauftrag &quot;%s&quot; kann nicht geschrieben werden.</source>
        <translation>Der Druckauftrag &quot;%s&quot; kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s konnte keinem Zahlungsweg zugeordnet werden.</source>
        <translation>Der Betrag von %n %s konnte keinem Zahlungsweg zugeordnet werden.</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s wurde in Bar erstattet.</source>
        <translation>Der Betrag von %n %s wurde in Bar erstattet.</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s wurde in Scheckform erstattet.</source>
        <translation>Der Betrag von %n %s wurde in Scheckform erstattet.</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s wird dem Konto &quot;%s&quot; IBAN %s - BIC %s (%s) gutgeschrieben.</source>
        <translation>Der Betrag von %n %s wird dem Konto &quot;%s&quot; IBAN %s - BIC %s (%s) gutgeschrieben.</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s wird dem Konto IBAN %s - BIC %s (%s) gutgeschrieben.</source>
        <translation>Der Betrag von %n %s wird dem Konto IBAN %s - BIC %s (%s) gutgeschrieben.</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s wird vom Konto IBAN %s - BIC %s (%s) per Lastschrift eingezogen.</source>
        <translation>Der Betrag von %n %s wird vom Konto IBAN %s - BIC %s (%s) per Lastschrift eingezogen.</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s ist per Vorkasse zu entrichten.</source>
        <translation>Der Betrag von %n %s ist per Vorkasse zu entrichten.</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s ist per Nachnahme zu entrichten.</source>
        <translation>Der Betrag von %n %s ist per Nachnahme zu entrichten.</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s ist per Kreditkarte zu entrichten.</source>
        <translation>Der Betrag von %n %s ist per Kreditkarte zu entrichten.</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s ist per PayPal zu entrichten.</source>
        <translation>Der Betrag von %n %s ist per PayPal zu entrichten.</translation>
    </message>
    <message>
        <source>Der Betrag von %n %s ist per Onlinezahlung zu entrichten.</source>
        <translation>Der Betrag von %n %s ist per Onlinezahlung zu entrichten.</translation>
    </message>
    <message>
        <source>Zahlungsliste</source>
        <translation>Zahlungsliste</translation>
    </message>
    <message>
        <source>Schwerwiegender Fehler.</source>
        <translation>Schwerwiegender Fehler.</translation>
    </message>
    <message>
        <source>Referenz zur Rechnung &quot;%s&quot; fehlt.</source>
        <translation>Referenz zur Rechnung &quot;%s&quot; fehlt.</translation>
    </message>
    <message>
        <source>zuzuegl. MwSt.</source>
        <translation>zuzügl. MwSt.</translation>
    </message>
    <message>
        <source>incl. MwSt.</source>
        <translation>incl. MwSt.</translation>
    </message>
    <message>
        <source>Steuerfrei</source>
        <translation>Steuerfrei</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Nicht mahnen</source>
        <translation>Nicht mahnen</translation>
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
        <translation>Ja</translation>
    </message>
    <message>
        <source>Die PDF-Datei &quot;%s&quot; kann nicht geschrieben werden.</source>
        <translation>Die PDF-Datei &quot;%s&quot; kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Aufruf: KWM00002 Mandant Formularordner Druckauftrag Modus</source>
        <translation>Aufruf: KWM00002 Mandant Formularordner Druckauftrag Modus</translation>
    </message>
    <message>
        <source>Der Druckauftrag &quot;%s&quot; ist unvollstaendig oder beschaedigt.</source>
        <translation>Der Druckauftrag &quot;%s&quot; ist unvollständig oder beschädigt.</translation>
    </message>
    <message>
        <source>Formular &quot;%s&quot; nicht gefunden in &quot;%s&quot;.</source>
        <translation>Formular &quot;%s&quot; nicht gefunden in &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Persoenlich</source>
        <translation>Persönlich</translation>
    </message>
    <message>
        <source>Vertraulich</source>
        <translation>Vertraulich</translation>
    </message>
    <message>
        <source>z. Hd. Buchhaltung</source>
        <translation>z. Hd. Buchhaltung</translation>
    </message>
    <message>
        <source>Belegbezeichnung</source>
        <translation>Belegbezeichnung</translation>
    </message>
    <message>
        <source>Erste Seite</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Folgeseiten</source>
        <translation>Folgeseiten</translation>
    </message>
    <message>
        <source>1. Seitennummer</source>
        <translation>1. Seitennummer</translation>
    </message>
    <message>
        <source>Anschrifterweiterung</source>
        <translation>Anschrifterweiterung</translation>
    </message>
    <message>
        <source>Drucklayout</source>
        <translation>Drucklayout</translation>
    </message>
    <message>
        <source>Sie muessen ein Formular auswaehlen!</source>
        <translation>Sie müssen ein Formular auswählen!</translation>
    </message>
    <message>
        <source>Sie muessen ein Drucklayout auswaehlen!</source>
        <translation>Sie müssen ein Drucklayout auswählen!</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%s&quot; ist nicht privat.</source>
        <translation>Der Ordner &quot;%s&quot; ist nicht privat.</translation>
    </message>
    <message>
        <source>Druckauftrag wird erstellt...</source>
        <translation>Druckauftrag wird erstellt...</translation>
    </message>
    <message>
        <source>Offene Verbindlichkeiten drucken</source>
        <translation>Offene Verbindlichkeiten drucken</translation>
    </message>
    <message>
        <source>Sortieren nach</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Zur Zahlung vorgesehene Rechnungen drucken</source>
        <translation>Zur Zahlung vorgesehene Rechnungen drucken</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Art</translation>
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
        <translation>Straße</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Merkmal</source>
        <translation>Merkmal</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>BLZ</source>
        <translation>BLZ</translation>
    </message>
    <message>
        <source>Konto</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Das Dokument &quot;%s&quot; ist keine PDF-Datei.</source>
        <translation>Das Dokument &quot;%s&quot; ist keine PDF-Datei.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; ist keine Datei.</source>
        <translation>&quot;%s&quot; ist keine Datei.</translation>
    </message>
    <message>
        <source>Dokument scannen</source>
        <translation>Dokument scannen</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Graustufen</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Scannen</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Seite drehen</source>
        <translation>Seite drehen</translation>
    </message>
    <message>
        <source>Seite entfernen</source>
        <translation>Seite entfernen</translation>
    </message>
    <message>
        <source>Datei hinzufuegen...</source>
        <translation>Datei hinzufügen...</translation>
    </message>
    <message>
        <source>PDF- und Bilddateien</source>
        <translation>PDF- und Bilddateien</translation>
    </message>
    <message>
        <source>Scanner werden gesucht...</source>
        <translation>Scanner werden gesucht...</translation>
    </message>
    <message>
        <source>Es wurde kein Scanner gefunden. Sie koennen stattdessen eine vorhandene PDF- oder Bilddatei hinzufuegen.</source>
        <translation>Es wurde kein Scanner gefunden. Sie können stattdessen eine vorhandene PDF- oder Bilddatei hinzufügen.</translation>
    </message>
    <message>
        <source>Legen Sie die erste Seite ein und klicken Sie auf &quot;Scannen&quot;.</source>
        <translation>Legen Sie die erste Seite ein und klicken Sie auf &quot;Scannen&quot;.</translation>
    </message>
    <message>
        <source>Seite %d wird gescannt...</source>
        <translation>Seite %d wird gescannt...</translation>
    </message>
    <message>
        <source>Der Scanner hat kein Bild geliefert.</source>
        <translation>Der Scanner hat kein Bild geliefert.</translation>
    </message>
    <message>
        <source>%d Seite(n) gescannt. Legen Sie die naechste Seite ein oder speichern Sie das Dokument.</source>
        <translation>%d Seite(n) gescannt. Legen Sie die nächste Seite ein oder speichern Sie das Dokument.</translation>
    </message>
    <message>
        <source>Der Scan ist fehlgeschlagen.</source>
        <translation>Der Scan ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; ist weder eine PDF-Datei noch ein Bild.</source>
        <translation>Die Datei &quot;%s&quot; ist weder eine PDF-Datei noch ein Bild.</translation>
    </message>
    <message>
        <source>Seite %d</source>
        <translation>Seite %d</translation>
    </message>
    <message>
        <source>Es wurde noch keine Seite gescannt.</source>
        <translation>Es wurde noch keine Seite gescannt.</translation>
    </message>
    <message>
        <source>Aufruf: KWM00110 &lt;Mandant&gt; &lt;Benutzer&gt; -FD &lt;Dokument.PDF&gt;</source>
        <translation>Aufruf: KWM00110 &lt;Mandant&gt; &lt;Benutzer&gt; -FD &lt;Dokument.PDF&gt;</translation>
    </message>
    <message>
        <source>Der Wert &quot;%s&quot; fuer %s ist nicht lesbar.</source>
        <translation>Der Wert &quot;%s&quot; für %s ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Die E-Rechnung enthaelt keine Rechnungsnummer (BT-1).</source>
        <translation>Die E-Rechnung enthält keine Rechnungsnummer (BT-1).</translation>
    </message>
    <message>
        <source>Die Datei ist weder eine UBL- noch eine CII-Rechnung (Element &quot;%s&quot;).</source>
        <translation>Die Datei ist weder eine UBL- noch eine CII-Rechnung (Element &quot;%s&quot;).</translation>
    </message>
    <message>
        <source>Die Datei &quot;%s&quot; kann nicht gelesen werden: %s</source>
        <translation>Die Datei &quot;%s&quot; kann nicht gelesen werden: %s</translation>
    </message>
    <message>
        <source>Die Datei ist zu gross fuer eine E-Rechnung.</source>
        <translation>Die Datei ist zu groß für eine E-Rechnung.</translation>
    </message>
    <message>
        <source>%s (und %d weitere Positionen)</source>
        <translation>%s (und %d weitere Positionen)</translation>
    </message>
    <message>
        <source>Die Summe der Positionen (BT-106) ist laut Datei %s, die Positionen ergeben %s.</source>
        <translation>Die Summe der Positionen (BT-106) ist laut Datei %s, die Positionen ergeben %s.</translation>
    </message>
    <message>
        <source>Die Umsatzsteuer (BT-110) ist laut Datei %s, die MwSt-Zeilen ergeben %s.</source>
        <translation>Die Umsatzsteuer (BT-110) ist laut Datei %s, die MwSt-Zeilen ergeben %s.</translation>
    </message>
    <message>
        <source>Der Bruttobetrag (BT-112) ist laut Datei %s, die MwSt-Zeilen ergeben %s.</source>
        <translation>Der Bruttobetrag (BT-112) ist laut Datei %s, die MwSt-Zeilen ergeben %s.</translation>
    </message>
    <message>
        <source>Gutschrift</source>
        <translation>Gutschrift</translation>
    </message>
    <message>
        <source>Die eingebettete Rechnung der PDF-Datei ist nicht lesbar.</source>
        <translation>Die eingebettete Rechnung der PDF-Datei ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Die PDF-Datei enthaelt keine eingebettete E-Rechnung (factur-x.xml, zugferd-invoice.xml oder xrechnung.xml).</source>
        <translation>Die PDF-Datei enthält keine eingebettete E-Rechnung (factur-x.xml, zugferd-invoice.xml oder xrechnung.xml).</translation>
    </message>
    <message>
        <source>Die PDF-Datei ist beschaedigt: %s</source>
        <translation>Die PDF-Datei ist beschädigt: %s</translation>
    </message>
    <message>
        <source>Die Elemente sind zu tief verschachtelt.</source>
        <translation>Die Elemente sind zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>Das Dokument enthaelt eine Dokumenttyp-Deklaration (DOCTYPE); solche Dokumente werden nicht gelesen.</source>
        <translation>Das Dokument enthält eine Dokumenttyp-Deklaration (DOCTYPE); solche Dokumente werden nicht gelesen.</translation>
    </message>
    <message>
        <source>Die Datei ist kein gueltiges XML-Dokument (%s, Zeile %d, Spalte %d).</source>
        <translation>Die Datei ist kein gültiges XML-Dokument (%s, Zeile %d, Spalte %d).</translation>
    </message>
    <message>
        <source>Die lesbare PDF-Datei der Rechnung konnte nicht erzeugt werden.</source>
        <translation>Die lesbare PDF-Datei der Rechnung konnte nicht erzeugt werden.</translation>
    </message>
    <message>
        <source>Der Lieferant &quot;%s&quot; konnte nicht angelegt werden: %s</source>
        <translation>Der Lieferant &quot;%s&quot; konnte nicht angelegt werden: %s</translation>
    </message>
    <message>
        <source>Die Rechnungsnummer kann keine Datei benennen.</source>
        <translation>Die Rechnungsnummer kann keine Datei benennen.</translation>
    </message>
    <message>
        <source>Die Rechnung &quot;%s&quot; des Lieferanten &quot;%s&quot; ist bereits erfasst (interne Nr. &quot;%s&quot;).</source>
        <translation>Die Rechnung &quot;%s&quot; des Lieferanten &quot;%s&quot; ist bereits erfasst (interne Nr. &quot;%s&quot;).</translation>
    </message>
    <message>
        <source>E-Rechnung importieren</source>
        <translation>E-Rechnung importieren</translation>
    </message>
    <message>
        <source>E-Rechnungen (*.xml *.pdf *.XML *.PDF)</source>
        <translation>E-Rechnungen (*.xml *.pdf *.XML *.PDF)</translation>
    </message>
    <message>
        <source>E-Rechnungen werden importiert ...</source>
        <translation>E-Rechnungen werden importiert ...</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Nettobetrag</source>
        <translation>Nettobetrag</translation>
    </message>
    <message>
        <source>Satz</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>MwSt</source>
        <translation>MwSt</translation>
    </message>
    <message>
        <source>Summe Positionen</source>
        <translation>Summe Positionen</translation>
    </message>
    <message>
        <source>Umsatzsteuer</source>
        <translation>Umsatzsteuer</translation>
    </message>
    <message>
        <source>Bruttobetrag</source>
        <translation>Bruttobetrag</translation>
    </message>
    <message>
        <source>Bereits gezahlt</source>
        <translation>Bereits gezahlt</translation>
    </message>
    <message>
        <source>Zahlbetrag</source>
        <translation>Zahlbetrag</translation>
    </message>
    <message>
        <source>Zahlung</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Rechnung</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Verkaeufer</source>
        <translation>Verkäufer</translation>
    </message>
    <message>
        <source>Kaeufer</source>
        <translation>Käufer</translation>
    </message>
    <message>
        <source>Lesbare Darstellung einer elektronischen Rechnung; das Original ist die XML-Datei.</source>
        <translation>Lesbare Darstellung einer elektronischen Rechnung; das Original ist die XML-Datei.</translation>
    </message>
    <message>
        <source>importiert</source>
        <translation>importiert</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>importiert als &quot;%s&quot;</source>
        <translation>importiert als &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Rechnung (Gutschriftsverfahren)</source>
        <translation>Rechnung (Gutschriftsverfahren)</translation>
    </message>
    <message>
        <source>neuer Lieferant &quot;%s&quot; (%s)</source>
        <translation>neuer Lieferant &quot;%s&quot; (%s)</translation>
    </message>
    <message>
        <source>Nachlaesse</source>
        <translation>Nachlässe</translation>
    </message>
    <message>
        <source>Zuschlaege</source>
        <translation>Zuschläge</translation>
    </message>
    <message>
        <source>In &quot;%s&quot; wurde keine E-Rechnung (.xml, .pdf) gefunden.</source>
        <translation>In &quot;%s&quot; wurde keine E-Rechnung (.xml, .pdf) gefunden.</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Datenbankserver.</source>
        <translation>Keine Verbindung zum Datenbankserver.</translation>
    </message>
    <message>
        <source>Der Datenbankserver hat die Anmeldung abgelehnt.</source>
        <translation>Der Datenbankserver hat die Anmeldung abgelehnt.</translation>
    </message>
    <message>
        <source>Keine Berechtigung fuer diese Tabelle auf dem Datenbankserver.</source>
        <translation>Keine Berechtigung für diese Tabelle auf dem Datenbankserver.</translation>
    </message>
    <message>
        <source>(seit %s)</source>
        <translation>(seit %s)</translation>
    </message>
    <message>
        <source>Die Sperre &quot;%s&quot; kann nicht gesetzt werden.</source>
        <translation>Die Sperre "%s" kann nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Datenbankserver darf kein Kennwort enthalten; es gehoert in die Datei ~/.pgpass.</source>
        <translation>Die Verbindung zum Datenbankserver darf kein Kennwort enthalten; es gehört in die Datei ~/.pgpass.</translation>
    </message>
    <message>
        <source>[Datenbank] Typ &quot;%s&quot; ist unbekannt (SQLite oder PostgreSQL).</source>
        <translation>[Datenbank] Typ "%s" ist unbekannt (SQLite oder PostgreSQL).</translation>
    </message>
    <message>
        <source>[Datenbank] Verbindung fehlt: die Verbindung zum PostgreSQL-Server.</source>
        <translation>[Datenbank] Verbindung fehlt: die Verbindung zum PostgreSQL-Server.</translation>
    </message>
    <message>
        <source>Das Journal in &quot;%s&quot; kann nicht geoeffnet werden.</source>
        <translation>Das Journal in "%s" kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Die Zieldatenbank kann nicht geoeffnet werden.</source>
        <translation>Die Zieldatenbank kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Die Zieldatenbank enthaelt bereits Zeilen in %s; sie wird nicht ueberschrieben.</source>
        <translation>Die Zieldatenbank enthält bereits Zeilen in %s; sie wird nicht überschrieben.</translation>
    </message>
    <message>
        <source>%s: %s Zeilen kopiert, %s erwartet.</source>
        <translation>%s: %s Zeilen kopiert, %s erwartet.</translation>
    </message>
    <message>
        <source>%1 Zeilen ...</source>
        <translation>%1 Zeilen ...</translation>
    </message>
    <message>
        <source>Zaehler des Rechnungsjournals nicht angelegt: </source>
        <translation>Zähler des Rechnungsjournals nicht angelegt: </translation>
    </message>
    <message>
        <source>Die Adressen in &quot;%s&quot; koennen nicht geoeffnet werden.</source>
        <translation>Die Adressen in "%s" können nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; weicht nach dem Kopieren ab.</source>
        <translation>"%s" weicht nach dem Kopieren ab.</translation>
    </message>
    <message>
        <source>Aufruf: kwm-migrate &lt;Journalordner&gt; &lt;Adressordner&gt; &lt;Verbindung&gt;</source>
        <translation>Aufruf: kwm-migrate &lt;Journalordner&gt; &lt;Adressordner&gt; &lt;Verbindung&gt;</translation>
    </message>
    <message>
        <source>Journal und Adressen sind auf dem Datenbankserver; alle Rechnungen und Adressen sind geprueft.</source>
        <translation>Journal und Adressen sind auf dem Datenbankserver; alle Rechnungen und Adressen sind geprüft.</translation>
    </message>
</context>
</TS>
