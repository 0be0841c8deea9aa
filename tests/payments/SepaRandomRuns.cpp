/*
 * Generates reproducible random payment runs from one std::mt19937 engine, random_. run builds the
 * header through fillHeader and one to six entries through entry, and these draw their texts,
 * amounts and dates through text, requiredText, amount and date. Every draw advances the shared
 * engine, so a run depends on all runs drawn before it. The same seed gives the same runs only
 * when indexes are requested in the same order. Most values are plausible, and small fixed chances
 * swap in garbage, empty or over-long ones.
 */
#include "SepaRandomRuns.h"

#include "SepaFixtures.h"

namespace kwm::test {

namespace {

// run picks from this array by index % 4, so every four consecutive runs cover each kind once.
constexpr int kKinds[] = {skCreditTransfer, skDirectDebitCore, skDirectDebitB2B, skDirectDebitCOR1};

// Pieces of texts: plain words, what the conversion rewrites, other scripts, and
// what it must drop.
constexpr const char16_t* kFragments[] = {u"Mueller", u"Rg 4711",    u"GmbH & Co. KG",
                                          u"Straße",  u"ÄÖÜäöü",     u"Café",
                                          u"Zoë",     u"Ærøskøbing", u"Łódź",
                                          u"Αθήνα",   u"Τεχνική",    u"Москва",
                                          u"東京",    u"שלום",       u"😀",
                                          u"🏗️", u"\r\n",       u"\t",
                                          u"_",       u"<GmbH>",     u"\"x\"",
                                          u"€ 5,00",  u"§ 3",        u"'",
                                          u"?:/()",   u"%#*;",       u" ",
                                          u"ß",       u"Œuvre",      u"ﬁ",
                                          u"é",       u"-",          u"1.234,56"};

constexpr std::int64_t kMaxCents = 99999999999;  // 999,999,999.99

}  // namespace

std::string SepaRandomRun::format() const {
    return "kind " + std::to_string(kind) + (newerVersion ? " newer" : "") + " " +
           writer.Default_Land.toStdString() + (writer.ISO2019 ? " ISO2019" : "");
}

bool SepaRunGenerator::chance(double probability) {
    return std::bernoulli_distribution(probability)(random_);
}

QString SepaRunGenerator::pick(std::initializer_list<const char16_t*> values) {
    // values must not be empty, since size() - 1 would wrap around; each call here passes several.
    const auto at = std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random_);
    return QString::fromUtf16(values.begin()[at]);
}

// Up to `fragments` pieces; now and then one repeated far beyond any maximum length.
QString SepaRunGenerator::text(int fragments) {
    std::uniform_int_distribution<std::size_t> fragment(0, std::size(kFragments) - 1);
    // One text in twenty is a single fragment repeated 60 times, so "Mueller" becomes 420
    // characters.
    if (chance(0.05)) return QString::fromUtf16(kFragments[fragment(random_)]).repeated(60);
    QString result;
    // count may be zero, so text can return an empty string.
    const int count = std::uniform_int_distribution<int>(0, fragments)(random_);
    for (int i = 0; i < count; ++i) {
        if (!result.isEmpty() && chance(0.6)) result += u' ';
        result += QString::fromUtf16(kFragments[fragment(random_)]);
    }
    return result;
}

// A name or purpose: mostly something readable, sometimes anything at all.
QString SepaRunGenerator::requiredText() {
    // In 2% of cases even a required text comes from text(2) and may be empty or garbage.
    if (chance(0.02)) return text(2);
    return pick({u"Lieferant", u"Müller", u"Rechnung", u"Αθήνα", u"Zoë"}) + u' ' + text(4);
}

Currency SepaRunGenerator::amount() {
    // shape picks the kind of amount: 0 to 3 give edge values, 4 to 39 ties, 40 to 49 four
    // decimals, and 50 to 99 whole cents.
    const int shape = std::uniform_int_distribution<int>(0, 99)(random_);
    if (shape == 0) return Currency::fromCents(1);
    if (shape == 1) return Currency::fromCents(kMaxCents);
    // Raw values carry two decimals more than cents, so adding 50 puts half a cent above the
    // largest amount.
    if (shape == 2) return Currency::fromRaw(kMaxCents * 100 + 50);  // 999,999,999.995
    // Raw -100 to 49 spans -0.01 to 0.0049: amounts that are negative, zero or round to zero
    // cents.
    if (shape == 3) return Currency::fromRaw(std::uniform_int_distribution<int>(-100, 49)(random_));
    // Cents spread over every order of magnitude, a third of them with a tie at the
    // third decimal and some with four decimals.
    const int digits = std::uniform_int_distribution<int>(1, 11)(random_);
    std::int64_t limit = 1;
    for (int i = 0; i < digits; ++i) limit *= 10;
    const std::int64_t cents =
        std::uniform_int_distribution<std::int64_t>(1, std::min(limit, kMaxCents))(random_);
    // For example, 1234 cents gives raw 123350, which is 12.335, a tie half a cent below 12.34.
    // The next line gives raw 123363, which is 12.3363.
    if (shape < 40) return Currency::fromRaw(cents * 100 - 50);
    if (shape < 50) return Currency::fromRaw(cents * 100 - 37);
    return Currency::fromCents(cents);
}

// `day`, or now and then no date at all.
TDateTime SepaRunGenerator::date(TDateTime day) { return chance(0.01) ? 0 : day; }

TSEPA SepaRunGenerator::entry(TDateTime day, bool debit) {
    TSEPA e;
    e.Name = requiredText();
    // The choices include blank-separated, lower-case and non-German IBANs, and 1% of entries get
    // a random text instead.
    e.IBAN = chance(0.01) ? text(1)
                          : pick({u"DE44 5001 0517 5407 3249 31", u"de44500105175407324931",
                                  u"GB29NWBK60161331926819", u"AT61 1904 3002 3457 3201",
                                  u"FR14 2004 1010 0505 0001 3M02 606"});
    e.BIC =
        chance(0.01)
            ? text(1)
            : pick({u"INGD DEFF XXX", u"bnpafrpp", u"NWBKGB2L", u"bkauatww", u"", u"COBADEFFXXX"});
    e.Referenz = text(3);
    e.Verwendungszweck = requiredText();
    e.Betrag = amount();
    e.Termin = date(day);
    if (debit) {
        // RCUR is listed twice, so it is twice as likely as each other type. Sequence type and
        // mandate fields are drawn only for debits.
        e.lArt = chance(0.01) ? text(1) : pick({u"FRST", u"RCUR", u"RCUR", u"FNAL", u"OOFF"});
        e.Mandat = chance(0.01)
                       ? text(1)
                       : QStringLiteral("M-") + QString::number(random_() % 100000) + text(1);
        e.MandatDatum = date(Day(2023, 11, 20));
        // "false" is twice as likely as "true".
        e.AmdmntInd = chance(0.01) ? text(1) : pick({u"false", u"false", u"true"});
    }
    return e;
}

void SepaRunGenerator::fillHeader(TAFS_SEPA& writer) {
    writer.MessageID =
        chance(0.03) ? text(4) : QStringLiteral("Lauf ") + QString::number(random_() % 1000000);
    writer.Kontoinhaber = requiredText();
    writer.IBAN = pick(
        {u"DE89 3704 0044 0532 0130 00", u"de89370400440532013000", u"AT61 1904 3002 3457 3201"});
    writer.BIC = pick({u"COBADEFFXXX", u"coba de ff", u"BKAUATWWXXX", u""});
    writer.GlaeubigerID =
        chance(0.02)
            ? text(1)
            : pick({u"DE98ZZZ09999999999", u"de98 zzz 0999 9999 999", u"AT61ZZZ01234567890"});
    writer.Kontoauszug_Sammler = chance(0.5);
}

SepaRandomRun SepaRunGenerator::run(int index) {
    // Index bits choose the format: bits 0 and 1 give the kind, bit 2 the newer version, bit 3 AT
    // and bit 4 ISO 2019. For example, index 13 (binary 01101) gives kKinds[1], newer, AT, without
    // ISO 2019.
    SepaRandomRun run{kKinds[index % 4], (index / 4) % 2 == 1, TAFS_SEPA(&SepaCreationTime)};
    run.writer.Default_Land = (index / 8) % 2 == 1 ? QStringLiteral("AT") : QStringLiteral("DE");
    run.writer.ISO2019 = (index / 16) % 2 == 1;
    fillHeader(run.writer);
    const TDateTime first = Day(2024, 5, 6);
    // 70% of runs fall on one day; the rest spread their entries over three days, which lets
    // documents with several blocks occur.
    const int days = chance(0.7) ? 1 : 3;
    const int entries = std::uniform_int_distribution<int>(1, 6)(random_);
    for (int i = 0; i < entries; ++i) {
        const int offset = std::uniform_int_distribution<int>(0, days - 1)(random_);
        run.writer.Add(entry(first + offset, run.kind != skCreditTransfer));
    }
    return run;
}

}  // namespace kwm::test
