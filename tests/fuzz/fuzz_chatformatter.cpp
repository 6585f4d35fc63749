// libFuzzer target of the chat message formatter.
//
// Input: one byte of switches, then the message. Bit 0: link detection; bit 1: the message is raw
// UTF-16 (little-endian, so unpaired surrogates occur) instead of UTF-8; bit 2: undisplayable
// characters are marked first, as the platform does for received messages.
// Every run checks that the result is sound markup with allowed links only and valid UTF-16, that a
// formatter without smiley table reads back the message's own text, and, for short texts, that the
// address finders agree with the expressions they replace.

#include "html_invariants.h"
#include "reference_expressions.h"

#include <Models/Chat/link_scanner.h>
#include <Models/Chat/message_formatter.h>
#include <Orq/Models/SmileysPtr.h>
#include <Orq/Utils/UnicodeHelper.h>

#include <cstdio>
#include <cstdlib>

namespace {

using SmileysHandle = ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr>;

[[noreturn]] void fail(const char* what, const QString& input, const QString& detail)
{
    std::fprintf(stderr, "%s\ninput (UTF-16 code units):", what);
    for (QChar c : input)
        std::fprintf(stderr, " %04x", c.unicode());
    std::fprintf(stderr, "\n%s\n", detail.left(2000).toUtf8().constData());
    std::abort();
}

const SmileysHandle& smileys()
{
    static const SmileysHandle table(new Orq::Models::SmileysPtr());
    return table;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (smileys()->rowCount() == 0) {
        std::fprintf(stderr, "smiley table missing\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t switches = data[0];
    const bool linkDetection = switches & 1;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const int length = int(size - 1);
    QString input = (switches & 2) ? QString(reinterpret_cast<const QChar*>(bytes), length / 2)
                                   : QString::fromUtf8(bytes, length);
    if (switches & 4)
        input = Orq::Utils::UnicodeHelper::markUndisplayableCharacters(input);

    const QString html = Models::Chat::MessageFormatter(smileys(), linkDetection).formatMessage(input);
    const ChatFormatCheck::Reading reading = ChatFormatCheck::read(html);
    if (!reading.error.isEmpty())
        fail("unsound markup", input, reading.error + QLatin1Char('\n') + html);

    const QString bare = Models::Chat::MessageFormatter(SmileysHandle(), linkDetection).formatMessage(input);
    const ChatFormatCheck::Reading bareReading = ChatFormatCheck::read(bare);
    if (!bareReading.error.isEmpty())
        fail("unsound markup without smileys", input, bareReading.error + QLatin1Char('\n') + bare);
    if (bareReading.text != ChatFormatCheck::expectedText(input))
        fail("text not read back", input, bare);

    if (input.size() <= 64 && ChatFormatCheck::isComparable(input)) {
        using namespace ChatFormatCheck;
        static const QRegExp web = webAddressExpression();
        static const QRegExp email = emailAddressExpression();
        if (scannerMatches(Models::Chat::WebAddressScanner(input)) != expressionMatches(web, input))
            fail("web addresses differ from the expression", input, QString());
        if (scannerMatches(Models::Chat::EmailAddressScanner(input)) != expressionMatches(email, input))
            fail("e-mail addresses differ from the expression", input, QString());
    }
    return 0;
}
