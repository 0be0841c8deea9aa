#include <gtest/gtest.h>

#include "journal/InvoiceBookHelper.h"

using namespace kwm;

namespace {

std::unique_ptr<TERechnungsjournalItem> invoice(const char* number, const char* documentNumber) {
    auto item = std::make_unique<TERechnungsjournalItem>();
    item->rnr = QLatin1String(number);
    item->fremdbelegnr = QLatin1String(documentNumber);
    return item;
}

QStringList references(const TERechnungsjournalItem& item) {
    QStringList texts;
    for (const auto& reference : item.rgreferenzen)
        texts << reference->Key + QLatin1Char('=') + reference->Value;
    return texts;
}

TEST(SiblingProgramsJournal, ReferencesBecomeMutualWithoutSecondEntries) {
    auto current = invoice("100", "LS-1");
    TERechnungsjournalItemObjectList selected;
    selected.Add(invoice("200", "LS-2"));
    selected.Add(invoice("100", "LS-1"));  // the current invoice itself
    auto& third = selected.Add(invoice("300", "LS-3"));
    third.rgreferenzen.Add(std::make_unique<TDoubleString>(TDoubleString{"100", "alt"}));
    current->rgreferenzen.Add(std::make_unique<TDoubleString>(TDoubleString{"300", "LS-3"}));

    EXPECT_TRUE(TUERGJHelper::AddMutualReferences(*current, selected));
    EXPECT_EQ(references(*current), QStringList({"300=LS-3", "200=LS-2"}));
    EXPECT_EQ(references(selected[0]), QStringList({"100=LS-1"}));
    EXPECT_TRUE(references(selected[1]).isEmpty());
    EXPECT_EQ(references(third), QStringList({"100=alt"}));

    EXPECT_FALSE(TUERGJHelper::AddMutualReferences(*current, selected));
    EXPECT_EQ(references(*current).size(), 2);
    EXPECT_EQ(references(selected[0]).size(), 1);
}

}  // namespace
