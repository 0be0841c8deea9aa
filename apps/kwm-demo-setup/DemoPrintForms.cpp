/*
 * Supplies the demo installation's print definitions as three fixed XML texts and writes each one
 * into the ETC folder under its own name when no file of that name exists. The page forms describe
 * the letter paper and a follow-up page; the area types define named cell styles; the layouts
 * build their cells from those style names. A type renamed in one text must therefore be renamed
 * in the other. In both forms the footer line and text are identical, so company details must be
 * changed in both. On the first page the body starts at 1020 and on follow-up pages at 330, which
 * leaves later pages more room.
 */
#include "apps/kwm-demo-setup/DemoPrintForms.h"

#include <QFileInfo>

#include "core/AtomicFile.h"

namespace kwm::demo {

namespace {

// A4 letter paper of the demo company: a coloured band and the letterhead, the
// address window where a window envelope shows it, the reference block, the
// document title, and a footer with the company's registration and bank.
// The following pages repeat a small head. Lengths in tenths of a millimetre.
const char* kForms = R"(<?xml version="1.0" encoding="UTF-8"?>
<formulare>
  <formular name="Geschäftsbrief" width="2100" height="2970">
    <body left="200" top="1020" right="1900" bottom="2680"/>
    <box left="0" top="0" width="2100" height="70" background="8339231"/>
    <text left="200" top="130" width="1150" height="90" font="DejaVu Sans" fontsize="16" fontstyle="B" fontcolor="8339231">Muster Handelsgesellschaft mbH</text>
    <text left="200" top="220" width="1100" height="50" fontsize="8" fontcolor="6316128">Großhandel für Bau- und Industriebedarf</text>
    <text left="1350" top="130" width="550" height="200" fontsize="8" align="1" fontcolor="6316128">Industriestraße 12&#10;53111 Bonn&#10;Telefon 0228 123456-0&#10;buchhaltung@muster-handel.example</text>
    <line left="200" top="340" width="1700" height="0" color="8339231"/>
    <text left="200" top="450" width="850" height="40" fontsize="6" underline="1" fontcolor="6316128">Muster Handelsgesellschaft mbH · Industriestraße 12 · 53111 Bonn</text>
    <text left="200" top="500" width="850" height="40" fontsize="9" fontstyle="I">$Anschrifterweiterung$</text>
    <text left="200" top="550" width="850" height="350" fontsize="11" wordwrap="-1">$AdresseLang$</text>
    <text left="1250" top="500" width="320" height="250" fontsize="9" fontcolor="6316128">Datum:&#10;Lieferant:&#10;Kreditor:&#10;Unsere Kunden-Nr.:&#10;Seite:</text>
    <text left="1570" top="500" width="330" height="250" fontsize="9" align="1">$Datum$&#10;$KundenNummer$&#10;$Kreditor$&#10;$EigeneKundenNummer$&#10;$Seite$ von $Seiten$</text>
    <text left="200" top="880" width="1700" height="80" fontsize="14" fontstyle="B">$Dokument$</text>
    <text left="200" top="950" width="1700" height="50" fontsize="10">$BelegBezeichnung$</text>
    <line left="200" top="2740" width="1700" height="0" color="12632256"/>
    <text left="200" top="2760" width="1700" height="120" fontsize="7" align="2" fontcolor="6316128" wordwrap="-1">Muster Handelsgesellschaft mbH · Sitz Bonn · Amtsgericht Bonn HRB 12345 · USt-IdNr. DE123456789&#10;Stadtsparkasse Bonn · IBAN DE02 3705 0198 0000 1234 56 · BIC COLSDE33XXX</text>
  </formular>
  <formular name="Folgeseite" width="2100" height="2970">
    <body left="200" top="330" right="1900" bottom="2680"/>
    <box left="0" top="0" width="2100" height="40" background="8339231"/>
    <text left="200" top="110" width="900" height="60" fontsize="10" fontstyle="B" fontcolor="8339231">Muster Handelsgesellschaft mbH</text>
    <text left="1000" top="110" width="900" height="60" fontsize="9" align="1">$Dokument$ · Seite $Seite$ von $Seiten$</text>
    <text left="200" top="180" width="1700" height="60" fontsize="8" fontcolor="6316128">$AdresseKurz$ · Stand $Datum$ $Uhrzeit$</text>
    <line left="200" top="260" width="1700" height="0" color="8339231"/>
    <line left="200" top="2740" width="1700" height="0" color="12632256"/>
    <text left="200" top="2760" width="1700" height="120" fontsize="7" align="2" fontcolor="6316128" wordwrap="-1">Muster Handelsgesellschaft mbH · Sitz Bonn · Amtsgericht Bonn HRB 12345 · USt-IdNr. DE123456789&#10;Stadtsparkasse Bonn · IBAN DE02 3705 0198 0000 1234 56 · BIC COLSDE33XXX</text>
  </formular>
</formulare>
)";

// Each of the six types here (Tabelle, TabelleRechts, Text, Summe, SummeRechts, Avis) is used by a
// cell in kLayouts. In each typeset the header columns repeat the data columns' widths and margins
// one by one, so changing a width means changing its twin.
const char* kAreaTypes = R"(<?xml version="1.0" encoding="UTF-8"?>
<printareatypes>
  <areatype name="Tabelle" font="DejaVu Sans" fontsize="9"/>
  <areatype name="TabelleRechts" font="DejaVu Sans" fontsize="9" align="1"/>
  <areatype name="Text" font="DejaVu Sans" fontsize="9" wordwrap="-1"/>
  <areatype name="Summe" font="DejaVu Sans" fontsize="9" fontstyle="B" background="15790320" replacetextparam="-1"/>
  <areatype name="SummeRechts" font="DejaVu Sans" fontsize="9" fontstyle="B" align="1" background="15790320" replacetextparam="-1"/>
  <areatype name="Avis" font="DejaVu Sans" fontsize="9" wordwrap="-1" forcefreeline="-1" forcefreelineheight="25"/>
</printareatypes>
)";

// The open list: one line per invoice with its dates, gross and open amount,
// and the supplier's sums below; the payment list: one line per payment with
// its discount and VAT, the sum, then the remittance advice texts.
const char* kLayouts = R"(<?xml version="1.0" encoding="UTF-8"?>
<typesets>
  <typeset name="Offene Verbindlichkeiten">
    <headercol width="280" marginright="20" caption="Rechnung-Nr." style="B" underline="-1"/>
    <headercol width="200" marginright="20" caption="Datum" style="B" underline="-1"/>
    <headercol width="200" marginright="20" caption="Fällig" style="B" underline="-1"/>
    <headercol width="520" marginright="20" caption="Beschreibung" style="B" underline="-1"/>
    <headercol width="250" marginright="20" align="1" caption="Brutto" style="B" underline="-1"/>
    <headercol width="250" align="1" caption="Offen" style="B" underline="-1"/>
    <area name="$1069000" marginbottom="10">
      <col width="280" marginright="20"><cell type="Tabelle">[1006]</cell></col>
      <col width="200" marginright="20"><cell type="Tabelle">[1001]</cell></col>
      <col width="200" marginright="20"><cell type="Tabelle">[1003]</cell></col>
      <col width="520" marginright="20"><cell type="Text">[1008]</cell></col>
      <col width="250" marginright="20"><cell type="TabelleRechts">[1015]</cell></col>
      <col width="250"><cell type="TabelleRechts">[1016]</cell></col>
    </area>
    <area name="$1069001" persection="-1" margintop="30">
      <col width="1200" marginright="20"><cell type="SummeRechts">Summe brutto:</cell><cell type="SummeRechts">Skonto:</cell><cell type="SummeRechts">Zu zahlen:</cell></col>
      <col width="500"><cell type="SummeRechts">$1062002$</cell><cell type="SummeRechts">$1062001$</cell><cell type="SummeRechts">$1062000$</cell></col>
    </area>
  </typeset>
  <typeset name="Zahlungsliste">
    <headercol width="280" marginright="20" caption="Rechnung-Nr." style="B" underline="-1"/>
    <headercol width="200" marginright="20" caption="Datum" style="B" underline="-1"/>
    <headercol width="250" marginright="20" align="1" caption="Brutto" style="B" underline="-1"/>
    <headercol width="220" marginright="20" align="1" caption="Skonto" style="B" underline="-1"/>
    <headercol width="250" marginright="20" align="1" caption="Zahlbetrag" style="B" underline="-1"/>
    <headercol width="500" align="1" caption="davon netto + MwSt" style="B" underline="-1"/>
    <area name="$1069000" marginbottom="10">
      <col width="280" marginright="20"><cell type="Tabelle">[1006]</cell></col>
      <col width="200" marginright="20"><cell type="Tabelle">[1001]</cell></col>
      <col width="250" marginright="20"><cell type="TabelleRechts">[1015]</cell></col>
      <col width="220" marginright="20"><cell type="TabelleRechts">[1410]</cell></col>
      <col width="250" marginright="20"><cell type="TabelleRechts">[1400]</cell></col>
      <col width="500"><cell type="TabelleRechts">[1401]</cell></col>
    </area>
    <area name="$1069001" persection="-1" margintop="30">
      <col width="800" marginright="20"><cell type="SummeRechts">Summe der Zahlungen:</cell></col>
      <col width="400" marginright="20"><cell type="SummeRechts">$1062000$</cell></col>
      <col width="500"><cell type="Summe"></cell></col>
    </area>
    <area name="$1069002" margintop="60">
      <col width="1700"><cell type="Avis">Rechnung [1006] vom [1001]: [1900]</cell></col>
    </area>
  </typeset>
</typesets>
)";

// The text is written through SaveFileAtomically as its bytes, UTF-8 as the XML declarations
// state. An existing file, even an empty one, is never overwritten, and a failure adds only its
// message.
void writeIfMissing(const QString& fileName, const char* text, QStringList& problems) {
    if (QFileInfo::exists(fileName)) return;
    const QString failure = SaveFileAtomically(fileName, QByteArray(text));
    if (!failure.isEmpty()) problems << failure;
}

}  // namespace

// etcDir must end with a separator because the file names are appended directly;
// CreateDemoInstallation passes root plus "ETC/". Each file is tried even when an earlier one
// failed.
QStringList CreateDemoPrintForms(const QString& etcDir) {
    QStringList problems;
    writeIfMissing(etcDir + QStringLiteral("FORMULAR.XML"), kForms, problems);
    writeIfMissing(etcDir + QStringLiteral("PRINTAREATYPE.XML"), kAreaTypes, problems);
    writeIfMissing(etcDir + QStringLiteral("TYPESETS.XML"), kLayouts, problems);
    return problems;
}

}  // namespace kwm::demo
