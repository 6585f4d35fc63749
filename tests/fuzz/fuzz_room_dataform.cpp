// libFuzzer target of the room dialog's reading and filling of a room's configuration form.
//
// Input: one byte of the user's choices (bit 0: private room, bit 1: history on, bit 2: a new name
// instead of the one the form holds), then the XML the server sends: its <x xmlns="jabber:x:data">
// (the document element or the first one inside it) becomes the form. The dialog's reading and the
// submit form it makes of it must agree with each other and with the user's choices; fields the
// dialog does not know pass unchanged; and the submit form, written out as XML and read in again
// as a server reads it, still carries the choices.

#include "Dialogs/room_config_form.h"

#include <QDomDocument>
#include <QDomElement>
#include <QMimeType>
#include <QUrl>
#include <QXmlStreamWriter>
#include <QXmppDataForm.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace Dialogs;

const QString KDataFormNamespace = QStringLiteral("jabber:x:data");
const QString KNameKey = QStringLiteral("muc#roomconfig_roomname");
const QString KMembersOnlyKey = QStringLiteral("muc#roomconfig_membersonly");
const QString KHistoryKey = QStringLiteral("muc#maxhistoryfetch");
const QString KPublicKey = QStringLiteral("muc#roomconfig_publicroom");
const QString KPersistentKey = QStringLiteral("muc#roomconfig_persistentroom");
const QString KPasswordKey = QStringLiteral("muc#roomconfig_passwordprotectedroom");
const int KHistorySize = 25;

[[noreturn]] void fail(const char* what, const QByteArray& input, const QByteArray& written = QByteArray())
{
    std::fprintf(stderr, "%s\ninput:\n%s\n", what, input.constData());
    if (!written.isEmpty())
        std::fprintf(stderr, "written:\n%s\n", written.constData());
    std::abort();
}

bool dialogKnows(const QString& key)
{
    return key == KNameKey || key == KMembersOnlyKey || key == KHistoryKey || key == KPublicKey || key == KPersistentKey
        || key == KPasswordKey;
}

QByteArray xmlOf(const QXmppDataForm& form)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    form.toXml(&writer);
    return xml;
}

QXmppDataForm formOf(const QDomElement& element)
{
    QXmppDataForm form;
    form.parse(element);
    return form;
}

// What a server takes from a submitted form: the last value of each field.
struct Taken
{
    bool hasName = false;
    QString name;
    bool hasMembersOnly = false;
    bool membersOnly = false;
    bool hasHistory = false;
    int history = 0;
};

Taken takenFrom(const QXmppDataForm& form)
{
    Taken taken;
    for (const QXmppDataForm::Field& field : form.fields()) {
        if (field.key() == KNameKey) {
            taken.hasName = true;
            taken.name = field.value().toString();
        } else if (field.key() == KMembersOnlyKey) {
            taken.hasMembersOnly = true;
            taken.membersOnly = field.value().toBool();
        } else if (field.key() == KHistoryKey) {
            taken.hasHistory = true;
            taken.history = field.value().toInt();
        }
    }
    return taken;
}

// Whether XML can carry the text as it is.
bool xmlCarries(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        if ((c < 0x20 && c != 0x09 && c != 0x0a && c != 0x0d) || c == 0xfffe || c == 0xffff)
            return false;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
    }
    return true;
}

bool xmlCarries(const QVariant& value)
{
    if (value.type() == QVariant::StringList) {
        for (const QString& line : value.toStringList()) {
            if (!xmlCarries(line))
                return false;
        }
        return true;
    }
    return xmlCarries(value.toString());
}

// Whether every text of the form can be written as XML (a character reference may have brought in
// one that cannot).
bool xmlCarries(const QXmppDataForm& form)
{
    if (!xmlCarries(form.title()) || !xmlCarries(form.instructions()))
        return false;
    for (const QXmppDataForm::Field& field : form.fields()) {
        if (!xmlCarries(field.key()) || !xmlCarries(field.label()) || !xmlCarries(field.description())
            || !xmlCarries(field.value()))
            return false;
        for (const auto& option : field.options()) {
            if (!xmlCarries(option.first) || !xmlCarries(option.second))
                return false;
        }
        for (const QXmppDataForm::MediaSource& source : field.mediaSources()) {
            if (!xmlCarries(source.uri().toString()) || !xmlCarries(source.contentType().name()))
                return false;
        }
    }
    return true;
}

void checkTaken(const Taken& taken, const Taken& expected, const RoomConfigForm::Choices& choices, const char* where,
    const QByteArray& input, const QByteArray& written)
{
    if (taken.hasName != expected.hasName || taken.hasMembersOnly != expected.hasMembersOnly
        || taken.hasHistory != expected.hasHistory)
        fail(where, input, written);
    if (taken.hasName && taken.name != choices.name)
        fail(where, input, written);
    if (taken.hasMembersOnly && taken.membersOnly != choices.membersOnly)
        fail(where, input, written);
    if (taken.hasHistory && taken.history != choices.maxHistory)
        fail(where, input, written);
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&)
{
}

} // namespace

// QXmpp warns about every unknown type it meets; the fuzzer's own output is what counts.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t switches = data[0];
    const QByteArray input(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QDomDocument document;
    if (!document.setContent(input, true))
        return 0;
    QDomElement element = document.documentElement();
    if (element.tagName() != QLatin1String("x") || element.namespaceURI() != KDataFormNamespace)
        element = element.elementsByTagNameNS(KDataFormNamespace, QStringLiteral("x")).item(0).toElement();
    if (element.isNull())
        return 0;
    const QXmppDataForm form = formOf(element);

    const RoomConfigForm::Settings shown = RoomConfigForm::read(form);
    RoomConfigForm::Choices choices;
    choices.membersOnly = switches & 1;
    choices.maxHistory = (switches & 2) ? KHistorySize : 0;
    choices.name = (switches & 4) ? QStringLiteral("Renamed room") : shown.name.value_or(QString()).trimmed();

    bool wasMembersOnly = true;
    const QXmppDataForm submitted = RoomConfigForm::submit(form, choices, &wasMembersOnly);
    if (wasMembersOnly != shown.membersOnly.value_or(false))
        fail("the submit form disagrees with the dialog about the room's privacy", input);
    if (submitted.type() != QXmppDataForm::Submit)
        fail("the submit form is no submit form", input);
    if (submitted.fields().size() != form.fields().size())
        fail("the submit form has other fields", input);
    for (int i = 0; i < form.fields().size(); ++i) {
        const QXmppDataForm::Field& before = form.fields().at(i);
        const QXmppDataForm::Field& after = submitted.fields().at(i);
        if (after.key() != before.key())
            fail("the submit form's fields are out of order", input);
        if (!dialogKnows(before.key()) && !(after == before))
            fail("the submit form changed a field the dialog does not know", input);
        if ((before.key() == KPublicKey || before.key() == KPersistentKey) && !after.value().toBool())
            fail("the room is not public and persistent", input);
        if (before.key() == KPasswordKey && after.value().toBool())
            fail("the room keeps a password", input);
    }

    const RoomConfigForm::Settings reread = RoomConfigForm::read(submitted);
    if (reread.name.has_value() != shown.name.has_value()
        || reread.membersOnly.has_value() != shown.membersOnly.has_value()
        || reread.historyEnabled.has_value() != shown.historyEnabled.has_value())
        fail("the submit form shows other settings than the form", input);
    if ((reread.name && *reread.name != choices.name)
        || (reread.membersOnly && *reread.membersOnly != choices.membersOnly)
        || (reread.historyEnabled && *reread.historyEnabled != (choices.maxHistory > 0)))
        fail("the submit form shows other settings than the choices", input);

    Taken expected;
    expected.hasName = shown.name.has_value();
    expected.hasMembersOnly = shown.membersOnly.has_value();
    expected.hasHistory = shown.historyEnabled.has_value();
    checkTaken(takenFrom(submitted), expected, choices, "the submit form does not carry the choices", input, {});

    // The server gets the form as XML. Text that XML cannot carry (control characters that the
    // lenient parser took in, and that the writer drops) has no way back.
    if (!xmlCarries(submitted))
        return 0;
    const QByteArray written = xmlOf(submitted);
    QDomDocument sent;
    if (!sent.setContent(written, true))
        fail("the submit form is not well-formed XML", input, written);
    const QXmppDataForm received = formOf(sent.documentElement());
    if (received.fields().size() != submitted.fields().size())
        fail("the server receives other fields", input, written);
    checkTaken(
        takenFrom(received), expected, choices, "the server receives other settings than the choices", input, written);
    return 0;
}
