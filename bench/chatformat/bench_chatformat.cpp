// Formats a fixed mix of chat messages (short replies, smileys, web and e-mail addresses, several
// lines, the odd long paragraph) for a few seconds and prints the throughput. The message view
// formats a row on every request of its text, so this rate bounds how fast a chat scrolls.
//
// Then times each of the hostile mebibyte messages the tests check.
//
// Usage: bench_chatformat [seconds per run, default 3]

#include "large_inputs.h"

#include <Models/Chat/message_formatter.h>
#include <Orq/Models/SmileysPtr.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdio>

namespace {

// Builds the messages by drawing a kind and then its parts from one seeded generator, so repeated
// runs of the same build time the same 2000 texts. Adding a draw, or changing the length of a
// list, shifts what is drawn after it, and figures from before and after no longer compare.
QStringList messageMix()
{
    const QStringList shortReplies
        = {"ok", "Thanks!", "on my way", "yes, 3 pm works", "lol", "see you then", "can you call me?", "brb"};
    const QStringList smileys = {":-)", ":)", ";-)", ":D", ":-(", ":P", "(coffee)", "<3", ":-))", "B-)"};
    const QStringList links
        = {"https://intranet.example.com/wiki/Release_(2024)", "http://www.example.org/search?q=softphone&lang=en",
            "www.example.net/docs/setup.html", "example.com/a/b/c", "https://tickets.example.com/browse/PRJ-1234"};
    const QStringList addresses = {"john.doe@example.com", "support@help.example.org", "a.b-c+tag@mail.example.net"};
    const QString paragraph = QStringLiteral(
        "We went through the notes from yesterday's meeting and agreed on the next steps: the build moves "
        "to the new servers, the release notes go out on Friday and the team reviews open tickets every "
        "morning. Details are in the usual place, ask if anything is unclear.");

    QRandomGenerator random(7);
    // The upper bound is exclusive, so the index stays within the list; a list must hold at least
    // one entry.
    auto pick = [&random](const QStringList& list) { return list.at(random.bounded(list.size())); };
    QStringList mix;
    for (int i = 0; i < 2000; ++i) {
        // Ten equally likely values set the weights: 0 to 2 give a bare short reply (about 30% of
        // the mix), and 3 to 8 and the default, reached only by 9, about 10% each.
        switch (random.bounded(10)) {
        case 0:
        case 1:
        case 2:
            mix << pick(shortReplies);
            break;
        case 3:
            mix << pick(shortReplies) + QLatin1Char(' ') + pick(smileys);
            break;
        case 4:
            mix << QStringLiteral("Have a look at %1 %2").arg(pick(links), pick(smileys));
            break;
        case 5:
            mix << QStringLiteral("Please write to %1 about it.").arg(pick(addresses));
            break;
        case 6:
            // Puts both line endings, \n and \r\n, and the characters HTML reserves into one
            // message.
            mix << QStringLiteral("First line\nsecond line with %1\r\nthird <line> & \"quotes\"").arg(pick(links));
            break;
        case 7:
            mix << paragraph + QLatin1Char(' ') + pick(smileys);
            break;
        case 8:
            mix << paragraph + QStringLiteral(" See %1 or mail %2.").arg(pick(links), pick(addresses));
            break;
        default:
            mix << pick(smileys) + pick(smileys) + QStringLiteral(" great news ") + pick(smileys);
        }
    }
    return mix;
}

// Formats the whole mix over and over until the time is up, then divides the counts by the time
// measured. Characters are those of the input; the output's size is only summed and printed, which
// keeps the result of each call in use.
void run(const char* name, const Models::Chat::MessageFormatter& formatter, const QStringList& mix, double seconds)
{
    qint64 messages = 0;
    qint64 characters = 0;
    qint64 checksum = 0;
    QElapsedTimer timer;
    timer.start();
    // The clock is read between passes only, so each message of the mix counts equally often and
    // the last pass may run past the limit.
    while (timer.elapsed() < qint64(seconds * 1000)) {
        for (const QString& message : mix) {
            checksum += formatter.formatMessage(message).size();
            characters += message.size();
        }
        messages += mix.size();
    }
    const double elapsed = timer.nsecsElapsed() / 1e9;
    std::printf("%-22s %10.0f messages/s  %8.2f M characters/s  (%lld messages in %.2f s, output %lld)\n", name,
        messages / elapsed, characters / elapsed / 1e6, messages, elapsed, checksum);
}

// Each mebibyte-sized hostile message against the plain long word: a ratio far above the others
// is a super-linear path.
void runLargeInputs(const Models::Chat::MessageFormatter& formatter)
{
    // Zero means no baseline yet: the first input sets it, so the plain long word has to come
    // first in the list.
    double baseline = 0;
    for (const auto& input : TestSupport::largeFormatterInputs()) {
        QElapsedTimer timer;
        timer.start();
        const int size = formatter.formatMessage(input.second).size();
        const double ms = timer.nsecsElapsed() / 1e6;
        // The floor keeps the baseline above zero, so later inputs neither replace it nor divide
        // by zero. With a first time of 4 ms, an input taking 12 ms prints 3.0x.
        if (baseline == 0)
            baseline = qMax(ms, 0.001);
        std::printf("  %-30s %9.1f ms  %6.1fx  (output %d)\n", input.first, ms, ms / baseline, size);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number converts to 0 and so runs for 0.1 seconds.
    const double seconds = argc > 1 ? qMax(0.1, QString::fromLocal8Bit(argv[1]).toDouble()) : 3.0;

    const ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr> smileys(new Orq::Models::SmileysPtr());
    // Without smileys the mix would be formatted as little more than plain text and the rates
    // would mislead, so the run ends here.
    if (smileys->rowCount() == 0) {
        std::fprintf(stderr, "smiley table missing\n");
        return 1;
    }
    const QStringList mix = messageMix();
    qint64 total = 0;
    for (const QString& message : mix)
        total += message.size();
    std::printf("message mix: %d messages, %.1f characters on average\n", int(mix.size()), double(total) / mix.size());

    // Both runs take the same mix and smileys, so the gap between their rates is the cost of
    // links.
    run("links and smileys", Models::Chat::MessageFormatter(smileys, true), mix, seconds);
    run("smileys, no links", Models::Chat::MessageFormatter(smileys, false), mix, seconds);
    std::printf("large messages (1 MiB each), time and ratio to one long word:\n");
    runLargeInputs(Models::Chat::MessageFormatter(smileys, true));
    return 0;
}
