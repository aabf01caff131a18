/*
 * Checks the AMF codec against bytes written out by hand, in both directions where the encoder has
 * that form and by decoding alone where it does not. Further tests feed the decoder malformed and
 * oversized input, and cut a whole envelope at each length. The last test hands an encoded request
 * to Wireshark's tools, so the format is also judged by an independent reader.
 */
#include "platform/amf/Decoder.h"
#include "platform/amf/Encoder.h"
#include "platform/amf/Envelope.h"
#include "tests/support/Testing.h"

#include <QProcess>
#include <QTemporaryDir>

namespace amf {
namespace {

using testing::HasSubstr;

// Pairs bytes in hex with the value they stand for. The text is only pointed to, so whatever holds
// it must outlive the fixture.
struct Fixture {
    const char* hex;
    Value value;
};

const QDateTime NEW_YEAR_2020 = QDateTime::fromMSecsSinceEpoch(1'577'836'800'000, Qt::UTC);

// Makes an object of a named class with a single integer member, so that fixtures can show how a
// class description is written once and then referred to.
Value point(int x)
{
    return Value::object({{"x", x}}, "P");
}

Value readAmf0(const QByteArray& hex)
{
    // Spaces in the hex are skipped, which lets the fixtures group their bytes.
    return Decoder(QByteArray::fromHex(hex)).readAmf0();
}

Value readAmf3(const QByteArray& hex)
{
    // The marker 11 switches an AMF0 stream to AMF3 for one value, so both formats go through the
    // same entry point.
    return readAmf0("11" + hex);
}

TEST(AmfCodec, ReadsAndWritesHandMadeAmf3)
{
    // Integers carry seven bits per byte and eight in a fourth: 128 is 81 00. They hold 29 signed
    // bits, so 0x10000000 no longer fits and becomes a double. Lengths are shifted left with a low
    // bit of 1, so three UTF-8 bytes give 07; a low bit of 0 means a reference, so 06 02 is string
    // 1. The second point starts with 0a 01, which reuses class description 0.
    const Fixture fixtures[] = {
        {"01", nullptr},
        {"03", true},
        {"04 7f", 127},
        {"04 81 00", 128},
        {"04 81 80 00", 0x4000},
        {"04 ff ff 7f", 0x1FFFFF},
        {"04 80 c0 80 00", 0x200000},
        {"04 bf ff ff ff", 0xFFFFFFF},
        {"04 ff ff ff ff", -1},
        {"04 c0 80 80 00", -0x10000000},
        {"05 41b0000000000000", 0x10000000},
        {"05 3ff8000000000000", 1.5},
        {"06 01", ""},
        {"06 07 e8afbb", "读"},
        {"08 01 4276f5e66e800000", NEW_YEAR_2020},
        {"0b 09 3c612f3e", Xml{"<a/>"}},
        {"0c 05 00ff", Value::bytes(QByteArray::fromHex("00ff"))},
        // The empty text takes no place in the table of strings.
        {"09 09 01  06 01  06 03 61  06 03 62  06 02", Array{"", "a", "b", "b"}},
        {"0a 0b 01  03 6b 06 00  01", Value::object({{"k", "k"}})},
        {"09 05 01  0a 13 03 50 03 78 04 01  0a 01 04 02", Array{point(1), point(2)}},
    };
    for (const auto& [hex, value] : fixtures) {
        SCOPED_TRACE(hex);
        EXPECT_TRUE(readAmf3(hex) == value);
        Encoder encoder;
        encoder.writeAmf3(value);
        // The encoder must give back the very same bytes, so it has to choose the shortest integer
        // and use references wherever the fixture does. Both sides go through hex again to drop
        // the spaces.
        EXPECT_EQ(encoder.bytes().toHex(), QByteArray::fromHex(hex).toHex());
    }
}

TEST(AmfCodec, ReadsAndWritesHandMadeAmf0)
{
    // With 0x10000 characters the text is one too long for a 16-bit length, so it needs the long
    // form with a 32-bit length. The variable must stay alive, as a fixture points into it.
    const QByteArray longText = "0c 00010000" + QByteArray("61").repeated(0x10000);
    const Fixture fixtures[] = {
        {"05", nullptr},
        {"01 01", true},
        {"00 c004000000000000", -2.5},
        {"02 0002 6869", "hi"},
        {longText.constData(), QString(0x10000, 'a')},
        {"0b 4276f5e66e800000 0000", NEW_YEAR_2020},
        {"0f 00000004 3c612f3e", Xml{"<a/>"}},
        {"0a 00000002 05 01 00", Array{nullptr, false}},
        {"03 0001 6b 05 0000 09", Value::object({{"k", nullptr}})},
        {"10 0001 50 0001 78 00 3ff0000000000000 0000 09", point(1)},
    };
    for (const auto& [hex, value] : fixtures) {
        // Shortened because one fixture is over a hundred thousand digits long.
        SCOPED_TRACE(QByteArray(hex).left(60).constData());
        EXPECT_TRUE(readAmf0(hex) == value);
        Encoder encoder;
        encoder.writeAmf0(value);
        EXPECT_TRUE(encoder.bytes() == QByteArray::fromHex(hex));
    }
}

TEST(AmfCodec, ReadsWhatOnlyOtherSendersWrite)
{
    // These forms are only decoded. Undefined and a date that is not a number both become null,
    // and an array with named entries becomes an object with its positions as keys. In 1b the bits
    // say: class described here, open to further members, one fixed member. The two strings "a"
    // show that the string table lasts from one switch to AMF3 to the next.
    const Fixture fixtures[] = {
        {"06", nullptr},
        {"08 00000000 0001 6b 01 01 0000 09", Value::object({{"k", true}})},
        {"0a 00000002  03 0000 09  07 0001", Array{Value::object(), Value::object()}},
        // The array is object 0, the date 1 and the record 2.
        {"11 09 09 01  08 01 4276f5e66e800000  0a 13 03 50 03 78 04 07  0a 04  08 02",
         Array{NEW_YEAR_2020, point(7), point(7), NEW_YEAR_2020}},
        {"11 0a 1b 03 50 03 78 04 01  03 79 02  01", point(1).with("y", false)},
        {"11 09 03 03 6b 03 01 02", Value::object({{"k", true}, {"0", false}})},
        {"0a 00000002  11 06 03 61  11 06 00", Array{"a", "a"}},
        {"11 0d 05 00 ffffffff 00000002", Array{-1, 2}},
        {"11 08 01 7ff8000000000000", nullptr},
    };
    for (const auto& [hex, value] : fixtures)
        EXPECT_TRUE(readAmf0(hex) == value) << hex;
}

/// An array of `count` arrays, each of which refers `width` times to the one before.
QByteArray referenceChain(int count, int width)
{
    // The outer array is object 0 and the empty first inner one is object 1, so the array made in
    // round i finds its predecessor under number i. References have four hex digits.
    QByteArray hex = "0a" + QString("%1").arg(count, 8, 16, QChar('0')).toLatin1() + "0a00000000";
    for (int i = 1; i < count; ++i) {
        hex += QString("0a%1").arg(width, 8, 16, QChar('0')).toLatin1() +
               QString("07%1").arg(i, 4, 16, QChar('0')).toLatin1().repeated(width);
    }
    return hex;
}

TEST(AmfCodec, RefusesHostileInput)
{
    // A reference to an object that is still being read would form a loop, hence "contains
    // itself". Huge claimed lengths must fail for lack of data. The last chain takes under 450
    // bytes, but with two references per step its 40 arrays would unfold into 2 to the power of 39
    // paths, so values reached by reference have to count too.
    const std::pair<QByteArray, const char*> cases[] = {
        {"0a 00000001 07 0000", "contains itself"},
        {"11 0a 0b 01 03 6b 0a 00 01", "contains itself"},
        {"07 0003", "points at nothing"},
        {"11 06 02", "points at nothing"},
        {"11 0a 05", "points at nothing"},
        {"0a ffffffff", "ends too early"},
        {"11 06 ff ff ff ff", "ends too early"},
        {"11 0f ff ff ff ff 00", "too many values"},
        {"11 0a 07 03 50", "encoding of its own"},
        {"04", "Unsupported type"},
        {"11 7f", "Unsupported type"},
        {"03 0000 05", "no end marker"},
        {QByteArray("0a00000001").repeated(100'000), "nested too deeply"},
        {referenceChain(100, 1), "nested too deeply"},
        {referenceChain(40, 2), "too many values"},
    };
    for (const auto& [hex, message] : cases)
        EXPECT_THAT(support::errorOf([&] { readAmf0(hex); }).toStdString(), HasSubstr(message))
            << hex.left(40).data();

    // Each byte would be a valid null, so it is the size alone that is refused, before anything is
    // read.
    EXPECT_THROW(Decoder(QByteArray(Decoder::MAX_BYTES + 1, 5)), FormatError);
}

Envelope sampleEnvelope()
{
    // The same user goes into both messages. If the second one relied on the tables of the first,
    // it could not be decoded by itself.
    const Value user = Value::object({{"name", "Mei"}, {"userType", 300}}, "bandwise.User");
    return {.headers = {{.name = "destination", .value = "amfphp"}},
            .messages = {
                {"TOLVAService.login", "/1", Array{user, Value::object({{"email", "Mei"}}), -7, 0.25, true}},
                {"TOLVAService.logout", "/2", Array{user}}}};
}

TEST(AmfEnvelope, KeepsMessagesApartAndRefusesEveryTruncation)
{
    const QByteArray bytes = sampleEnvelope().encode();

    const Envelope decoded = Envelope::decode(bytes);
    ASSERT_EQ(decoded.messages.size(), 2u);
    EXPECT_EQ(decoded.messages[1].target, "TOLVAService.logout");
    EXPECT_TRUE(decoded.messages[0].body == sampleEnvelope().messages[0].body);
    EXPECT_TRUE(decoded.messages[1].body == sampleEnvelope().messages[1].body);

    // Covers each proper prefix, the empty one included. A cut must raise the format error and
    // never yield a shorter envelope.
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(Envelope::decode(bytes.first(size)), FormatError) << size;
}

TEST(AmfEnvelope, IsUnderstoodByWireshark)
{
    Envelope envelope = sampleEnvelope();
    envelope.messages.resize(1); // It reads no further than the first AMF3 message.
    const QByteArray body = envelope.encode();
    const QByteArray request =
        "POST /gateway.php HTTP/1.1\r\nContent-Type: application/x-amf\r\nContent-Length: " +
        QByteArray::number(body.size()) + "\r\n\r\n" + body;
    const QTemporaryDir folder;
    QProcess shell;
    shell.setWorkingDirectory(folder.path());
    // The first tool wraps the bytes in a made-up TCP packet to port 80, so that the second takes
    // them for HTTP and goes on to the AMF body. Both must be installed.
    shell.start("sh", {"-c", "text2pcap -q -T 40000,80 - call.pcap && tshark -r call.pcap -O amf"});
    shell.write("000000 " + request.toHex(' ') + '\n');
    // The tool reads until its input ends, so without this it would wait until the time limit.
    shell.closeWriteChannel();
    ASSERT_TRUE(shell.waitForFinished(120'000));
    ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();

    const std::string dissection = shell.readAllStandardOutput().toStdString();
    // Reference 3 is the e-mail's "Mei": the class name is string 0, the two member names are 1
    // and 2, and the user's name is 3.
    for (const char* field :
         {"AMF version: 3", "String: amfphp", "Target URI: TOLVAService.login", "Class name: bandwise.User",
          "Member name: userType", "String: Mei", "Integer: 300", "Number: 0.25", "String reference: 3"})
        EXPECT_THAT(dissection, HasSubstr(field));
    EXPECT_THAT(dissection, testing::Not(HasSubstr("Malformed")));
}

} // namespace
} // namespace amf
