/*
 * Checks TDBXMLWideStringStream, a byte stream that holds UTF-16 text at two bytes per character.
 * Size, position and capacity all count bytes, and seeks are clipped to the contents. Odd sizes
 * are refused, and a write that ends on an odd byte grows the stream to an even size. Invalid
 * requests throw EStreamError with fixed messages and leave the text unchanged.
 */
#include <gtest/gtest.h>

#include "core/XmlWideStringStream.h"

using namespace kwm;

namespace {

TEST(XmlWideStringStream, createdFromTextHoldsTwoBytesPerCharacter) {
    TDBXMLWideStringStream stream(QStringLiteral("Grüße"));
    // Five characters make ten bytes.
    EXPECT_EQ(stream.Size(), 10);
    EXPECT_EQ(stream.Position(), 0);
    EXPECT_EQ(stream.DataString(), QStringLiteral("Grüße"));
}

TEST(XmlWideStringStream, writeWideStringAppendsAtThePosition) {
    TDBXMLWideStringStream stream(100);
    stream.WriteWideString(u"Rech");
    stream.WriteWideString(u"nung");
    EXPECT_EQ(stream.DataString(), QStringLiteral("Rechnung"));
    // Byte 2 starts the second character, so X replaces e.
    stream.Seek(2, TSeekOrigin::soBeginning);
    stream.WriteWideString(u"X");
    EXPECT_EQ(stream.DataString(), QStringLiteral("RXchnung"));
}

TEST(XmlWideStringStream, growthReservesAQuarterMoreRoundedToFourBytes) {
    struct Case {
        std::int64_t size, capacity;
    };
    // For 100 bytes a quarter more is 125, and the capacity is 124, a multiple of four; small
    // sizes such as 2 and 10 get more room than a quarter.
    for (const Case c :
         {Case{2, 8}, Case{10, 16}, Case{100, 124}, Case{10002, 12500}, Case{40000, 50000}}) {
        TDBXMLWideStringStream stream;
        stream.SetSize(c.size);
        EXPECT_EQ(stream.Capacity(), c.capacity) << c.size;
    }
}

TEST(XmlWideStringStream, aWriteEndingOnAnOddByteGrowsToAnEvenSize) {
    TDBXMLWideStringStream stream;
    const char bytes[3] = {'a', 0, 'b'};
    EXPECT_EQ(stream.Write(bytes, 3), 3);
    // The size rounds up to 4, while the position stays after the third byte.
    EXPECT_EQ(stream.Size(), 4);
    EXPECT_EQ(stream.Position(), 3);
}

TEST(XmlWideStringStream, seekIsClippedToTheContents) {
    TDBXMLWideStringStream stream(QStringLiteral("abcd"));
    // "abcd" holds 8 bytes, so 100 is clipped to 8. From the end a positive offset counts back, 8
    // − 2 = 6, and a negative absolute position gives 0.
    EXPECT_EQ(stream.Seek(100, TSeekOrigin::soBeginning), 8);
    EXPECT_EQ(stream.Seek(-3, TSeekOrigin::soCurrent), 5);
    EXPECT_EQ(stream.Seek(2, TSeekOrigin::soEnd), 6);
    EXPECT_EQ(stream.Seek(-1, TSeekOrigin::soBeginning), 0);
    char buffer[4] = {};
    stream.Seek(4, TSeekOrigin::soBeginning);
    // From byte 4 only 4 bytes remain, and byte 4 is the low byte of 'c'.
    EXPECT_EQ(stream.Read(buffer, 10), 4);
    EXPECT_EQ(buffer[0], 'c');
}

TEST(XmlWideStringStream, settingTheSizeClipsThePosition) {
    TDBXMLWideStringStream stream(QStringLiteral("abcd"));
    stream.Seek(0, TSeekOrigin::soEnd);
    // Cutting to 4 bytes keeps "ab" and moves the position from 8 to 4.
    stream.SetSize(4);
    EXPECT_EQ(stream.Position(), 4);
    EXPECT_EQ(stream.DataString(), QStringLiteral("ab"));
}

TEST(XmlWideStringStream, invalidRequestsRaiseTheirStreamErrors) {
    TDBXMLWideStringStream stream(QStringLiteral("abcd"));
    auto message = [&](auto&& action) {
        try {
            action();
        } catch (const EStreamError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { stream.SetSize(3); }), "Odd size not valid for WideString");
    EXPECT_EQ(message([&] { stream.SetSize(-2); }), "Negative stream size invalid");
    // A capacity of 6 is below the current size of 8 bytes.
    EXPECT_EQ(message([&] { stream.SetCapacity(6); }), "Capacity cannot be less than size");
    stream.Seek(1, TSeekOrigin::soBeginning);
    EXPECT_EQ(message([&] { stream.WriteWideString(u"x"); }),
              "Cannot Write WideString to odd byte position");
    // The same failure is an EWriteError, which the handler above caught as an EStreamError.
    EXPECT_THROW(stream.WriteWideString(u"x"), EWriteError);
    // None of the failed requests changed the text.
    EXPECT_EQ(stream.DataString(), QStringLiteral("abcd"));
}

}  // namespace
