/*
 * Holds the fixed tables the demo suppliers are built from: eight invented banks, six payment-term
 * sets and thirty supplier rows. Each row points to a bank and a term set by index, so the tables
 * fit together only while every row's indices stay within the sizes of the other arrays; callers
 * read them with at(), which throws std::out_of_range otherwise. Each table is a function-local
 * static, built on the first call and kept for the program's life, so the returned references stay
 * valid.
 */
#include "apps/kwm-demo-setup/DemoSupplierData.h"

namespace kwm::demo {

// A row's bank field picks one of these eight entries, and in the rows below it runs from 0 to 7.
// Removing or reordering a bank changes which bank, and so which IBAN, each supplier pointing at
// it gets.
const std::array<DemoBank, 8>& DemoBanks() {
    // Each entry is name, eight-digit bank code and BIC; the bank code becomes the front of the
    // IBAN's account part, with the row's account behind it.
    static const std::array<DemoBank, 8> banks = {{
        {"Hanse Handelsbank AG", "20070024", "HAHBDEHHXXX"},
        {"Sparkasse Mittelweser", "25650106", "SPMWDE21XXX"},
        {"Volksbank Rhein-Ruhr eG", "35060190", "VORRDED1XXX"},
        {"Süddeutsche Genossenschaftsbank", "70090500", "SUEGDEMMXXX"},
        {"Bodensee Kreditbank", "69050001", "BOKRDE6KXXX"},
        {"Elbtal Sparkasse", "85050300", "ELSPDE8DXXX"},
        {"Frankfurter Privatbank", "50010060", "FRPBDEFFXXX"},
        {"Westfälische Landesbank", "40050150", "WLBKDE3MXXX"},
    }};
    return banks;
}

// Each set holds up to three steps of percent and days, read in order. Steps with 0 days are
// padding and are skipped when terms are built, so the third set yields a single term, net within
// 30 days, while set 0 yields 2 % within 14 days, then net within 30.
const std::array<std::array<DemoTermStep, 3>, 6>& DemoTermSets() {
    static const std::array<std::array<DemoTermStep, 3>, 6> sets = {{
        {{{2, 14}, {0, 30}, {0, 0}}},
        {{{3, 8}, {2, 14}, {0, 30}}},
        {{{0, 30}, {0, 0}, {0, 0}}},
        {{{2, 10}, {0, 45}, {0, 0}}},
        {{{0, 7}, {0, 0}, {0, 0}}},
        {{{2, 14}, {0, 60}, {0, 0}}},
    }};
    return sets;
}

// Row order matters: a row's position becomes its index, from which the supplier's address number,
// creditor number, VAT id and phone number are derived, so inserting a row in the middle renumbers
// every supplier after it.
const std::array<DemoSupplierRow, 30>& DemoSupplierRows() {
    using enum SupplierTrade;
    // Fields follow DemoSupplierRow: name, street, postal code, city, contact, mail domain, bank
    // index, ten-digit account, trade, term-set index, booking index, invoice-number prefix and
    // article. Term indices here stay within 0 to 5 and booking indices within 0 to 9, so the
    // tables the booking index selects in need at least ten entries. Postal code, domain, account
    // and prefix are read as Latin-1 and must stay plain ASCII; only the other texts may hold
    // umlauts.
    static const std::array<DemoSupplierRow, 30> rows = {{
        {"Bürotechnik Albrecht GmbH", "Lindenstraße 12", "30159", "Hannover", "Petra Albrecht",
         "buerotechnik-albrecht.de", 1, "0104711001", Goods, 0, 1, "RE-", "Büromaterial und Toner"},
        {"Papierhaus Seidel KG", "Am Markt 4", "04109", "Leipzig", "Jens Seidel",
         "papierhaus-seidel.de", 5, "0023456789", Goods, 1, 1, "PS", "Kopierpapier und Umschläge"},
        {"Elektro Wagner & Söhne GmbH", "Industriestraße 27", "70565", "Stuttgart", "Markus Wagner",
         "elektro-wagner.de", 3, "1200345600", Goods, 0, 0, "EW-", "Elektromaterial"},
        {"Hofmann Werkzeuge GmbH", "Gewerbepark 3", "90411", "Nürnberg", "Sabine Hofmann",
         "hofmann-werkzeuge.de", 3, "0000987654", Goods, 5, 0, "HW", "Werkzeug und Zubehör"},
        {"Getränke Krüger OHG", "Brunnenweg 8", "44137", "Dortmund", "Uwe Krüger",
         "getraenke-krueger.de", 7, "0310002200", Mixed, 2, 7, "GK/", "Getränke und Snacks"},
        {"Bäckerei Brandt GmbH", "Mühlenstraße 15", "24103", "Kiel", "Anja Brandt",
         "baeckerei-brandt.de", 0, "0555012300", Reduced, 4, 7, "", "Backwaren Besprechungen"},
        {"Frischdienst Nordheide GmbH", "Heidering 41", "21244", "Buchholz in der Nordheide",
         "Karsten Lühr", "frischdienst-nordheide.de", 0, "0770011100", Mixed, 0, 7, "FN",
         "Lebensmittel Kantine"},
        {"Reinigungsservice Blitzblank GmbH", "Hafenstraße 9", "28217", "Bremen", "Melanie Kaya",
         "blitzblank-bremen.de", 1, "0401234500", Services, 4, 8, "BB-",
         "Unterhaltsreinigung Büro"},
        {"IT-Systemhaus Berger GmbH", "Technologiepark 2", "33100", "Paderborn", "Tobias Berger",
         "systemhaus-berger.de", 7, "0012121212", Services, 0, 2, "ITB", "Wartungsvertrag Server"},
        {"Kanzlei Dr. Lehmann & Partner", "Schlossallee 7", "53113", "Bonn", "Dr. Claudia Lehmann",
         "lehmann-partner.de", 2, "0888777666", Services, 2, 9, "", "Steuerberatung"},
        {"Spedition Janssen GmbH & Co. KG", "Containerweg 18", "26382", "Wilhelmshaven",
         "Hauke Janssen", "spedition-janssen.de", 0, "0123123123", Services, 3, 2, "SJ",
         "Frachtkosten"},
        {"Stahlhandel Ruhrort GmbH", "Hafenkante 55", "47119", "Duisburg", "Dirk Pawlak",
         "stahl-ruhrort.de", 2, "0600600600", Goods, 1, 0, "SR-", "Flachstahl und Profile"},
        {"Holzbau Schwarzwald eG", "Talstraße 88", "79856", "Hinterzarten", "Florian Kienzle",
         "holzbau-schwarzwald.de", 4, "0045450045", Goods, 5, 0, "HBS", "Bauholz und Platten"},
        {"Druckerei Sonnenschein GmbH", "Gutenbergstraße 21", "55116", "Mainz",
         "Julia Sonnenschein", "druckerei-sonnenschein.de", 6, "0909090900", Goods, 0, 2, "DS",
         "Prospekte und Visitenkarten"},
        {"Verpackungen Meyer GmbH", "Kartonweg 6", "32051", "Herford", "Ralf Meyer",
         "verpackungen-meyer.de", 7, "0321654987", Goods, 1, 0, "VM-", "Versandkartons"},
        {"Autohaus Keller GmbH", "Ringstraße 101", "86159", "Augsburg", "Stefan Keller",
         "autohaus-keller.de", 3, "0246802468", Services, 3, 5, "AK", "Inspektion Firmenwagen"},
        {"Mineralöl Vogt GmbH", "Tankstraße 2", "66111", "Saarbrücken", "Peter Vogt",
         "mineraloel-vogt.de", 6, "0135791357", Goods, 2, 5, "MV", "Heizöl und Kraftstoff"},
        {"Stadtwerke Talheim GmbH", "Energieplatz 1", "74388", "Talheim", "Kundenservice",
         "stadtwerke-talheim.de", 3, "0100000100", Services, 2, 3, "", "Strom und Wasser"},
        {"Telekommunikation Fernsicht AG", "Funkturmstraße 5", "10117", "Berlin",
         "Geschäftskundenservice", "fernsicht-telekom.de", 6, "0777000777", Services, 2, 4, "TF",
         "Telefon und Internet"},
        {"Versicherungsbüro Schäfer", "Bahnhofstraße 30", "35390", "Gießen", "Monika Schäfer",
         "versicherung-schaefer.de", 6, "0314159265", Insurance, 2, 6, "VS-",
         "Betriebshaftpflicht"},
        {"Gebäudeversicherung Hanse VVaG", "Versicherungsplatz 3", "20095", "Hamburg",
         "Schadenabteilung", "hanse-gebaeude.de", 0, "0271828182", Insurance, 2, 6, "GV",
         "Gebäudeversicherung"},
        {"Büromöbel Lorenz GmbH", "Sitzweg 14", "01067", "Dresden", "Andreas Lorenz",
         "bueromoebel-lorenz.de", 5, "0161803398", Goods, 5, 1, "BL", "Büromöbel"},
        {"Kaffeerösterei Bohnenglück GmbH", "Röstereistraße 3", "49074", "Osnabrück",
         "Lena Fischer", "bohnenglueck.de", 1, "0333444555", Reduced, 0, 7, "KB-", "Kaffeebohnen"},
        {"Sanitär Hoffmann & Kühn GmbH", "Rohrstraße 19", "99084", "Erfurt", "Thomas Kühn",
         "hoffmann-kuehn.de", 5, "0444555666", Goods, 3, 0, "SHK", "Sanitärmaterial"},
        {"Fachbuchhandlung Lesezeichen", "Universitätsstraße 11", "35037", "Marburg", "Ines Weber",
         "buchhandlung-lesezeichen.de", 2, "0555666777", Reduced, 2, 1, "", "Fachliteratur"},
        {"Gerüstbau Petersen GmbH", "Am Deich 22", "25813", "Husum", "Nils Petersen",
         "geruestbau-petersen.de", 0, "0666777888", Services, 3, 2, "GP", "Gerüststellung"},
        {"Malerbetrieb Farbenfroh GmbH", "Pinselgasse 5", "93047", "Regensburg", "Josef Huber",
         "farbenfroh-maler.de", 3, "0777888999", Services, 0, 2, "MF-", "Malerarbeiten"},
        {"Arbeitsschutz Schulte GmbH", "Sicherheitsweg 7", "59555", "Lippstadt", "Karin Schulte",
         "arbeitsschutz-schulte.de", 7, "0888999000", Goods, 1, 0, "AS", "Schutzkleidung"},
        {"Catering Tafelrunde GmbH", "Festplatz 2", "67059", "Ludwigshafen am Rhein", "Marco Rossi",
         "catering-tafelrunde.de", 6, "0999000111", Mixed, 4, 7, "CT",
         "Bewirtung Kundenveranstaltung"},
        {"Logistikzentrum Main-Tauber GmbH", "Lagerstraße 40", "97941", "Tauberbischofsheim",
         "Jan Ott", "lz-main-tauber.de", 3, "0112233445", Services, 3, 8, "LZ-", "Lagermiete"},
    }};
    return rows;
}

}  // namespace kwm::demo
