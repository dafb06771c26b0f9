/*
 * Checks platform::EncodeBase64 against the standard padded vectors and against
 * QByteArray::toBase64. The second argument is the line length: 0 gives one unbroken line, and 76
 * puts "\n" between lines but never after the last one.
 */
#include "platform/Base64.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <string>

namespace {

TEST(Base64, StandardVectorsWithPadding)
{
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::EncodeBase64(c.bytes, 76), c.text) << c.bytes;
}

TEST(Base64, LinesOf76CharactersWithNoLineEndAfterTheLast)
{
    // 57 bytes make exactly one line of 76 characters: "YWFh" 19 times.
    std::string expected;
    for (int i = 0; i < 19; ++i)
        expected += "YWFh";
    const std::string one = platform::EncodeBase64(std::string(57, 'a'), 76);
    EXPECT_EQ(one, expected);

    // 114 bytes are two whole 57-byte groups, so the result is two identical 76-character lines
    // joined by a single line end.
    const std::string two = platform::EncodeBase64(std::string(114, 'a'), 76);
    EXPECT_EQ(two, one + "\n" + one);
    // 58 bytes leave one byte after the first full line, and that byte encodes alone, padded, on a
    // second line.
    const std::string three = platform::EncodeBase64(std::string(58, 'a'), 76);
    EXPECT_EQ(three, one + "\nYQ==");
}

TEST(Base64, EveryByteValueAsTheToolkitEncodesIt)
{
    std::string bytes;
    // Multiplying by the odd 7 modulo 256 reaches every byte value, so each of the three passes
    // covers all 256 values, shifted by the round: 768 bytes in all.
    for (int round = 0; round < 3; ++round)
        for (int b = 0; b < 256; ++b)
            bytes += static_cast<char>((b * 7 + round) & 0xFF);
    for (const std::size_t length : {0ul, 1ul, 2ul, 100ul, bytes.size()}) {
        SCOPED_TRACE(length);
        const std::string part = bytes.substr(0, length);
        const std::string flat =
            QByteArray(part.data(), static_cast<qsizetype>(part.size())).toBase64().toStdString();
        EXPECT_EQ(platform::EncodeBase64(part, 0), flat);
        std::string lines;
        // Builds the expected wrapped text by cutting the toolkit's flat text every 76 characters.
        for (std::size_t i = 0; i < flat.size(); i += 76)
            lines += (i ? "\n" : "") + flat.substr(i, 76);
        EXPECT_EQ(platform::EncodeBase64(part, 76), lines);
    }
}

} // namespace
