/*
 * Carries levelled messages from QML through Qt's plain text logging and makes values fit for a
 * log. encode() puts a marker before a JSON body; logEncodedMessage() recognises the marker,
 * decodes the body and writes the text at its level. Console lines of web pages take a separate
 * path that does not interpret the marker. Object dumps walk the properties recursively, and both
 * they and the web page path rely on toLoggable() to hash secrets in URLs.
 */
#include "libqml/items/qml_logger.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Settings.h>
#include <Orq/Utils/HashedHex.h>
#include <Orq/Utils/JsonBuilder.h>
#include <Orq/Utils/JsonHelper.h>
#include <Orq/Utils/SettingsValue.h>

#include <QMetaEnum>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>

#include <cstring>

namespace QML {

namespace {

// A constant, so that message handlers on any thread can use it before anything else is built.
constexpr char Marker[] = "6HGrdF72hZ";
// Leaves out the terminating zero that sizeof counts.
constexpr int MarkerLength = int(sizeof(Marker) - 1);

// The category of the lines web pages write to their console, and the logger they are written as.
const char WebPageCategory[] = "js";
const char WebPageLogger[] = "WebPage";

const char LevelKey[] = "Level";
const char MessageKey[] = "Message";
const char ClassKey[] = "__class__";
// Stands in for an object that is already being dumped further up, instead of its properties.
const char CycleKey[] = "__cycle__";

QVariantMap propertyMap(QObject* item, bool forLogger, QSet<const QObject*>& path);

// An object-valued property becomes the map of that object.
QVariant descend(const QVariant& value, bool forLogger, QSet<const QObject*>& path)
{
    // Plain values and null object pointers are returned as they are; other objects are expanded
    // recursively.
    if (!value.canConvert<QObject*>())
        return value;
    QObject* object = value.value<QObject*>();
    if (!object)
        return value;
    // The object is an ancestor of itself in this dump, for example a child whose property points
    // back to its parent. Expanding it again would never end.
    if (path.contains(object))
        return QVariantMap{{QLatin1String(ClassKey), QLatin1String(object->metaObject()->className())},
            {QLatin1String(CycleKey), true}};
    return propertyMap(object, forLogger, path);
}

// Collects dynamic and declared property names, each once, and turns every value into a map entry.
// The path holds just the objects on the branch being dumped.
QVariantMap propertyMap(QObject* item, bool forLogger, QSet<const QObject*>& path)
{
    QList<QByteArray> names = item->dynamicPropertyNames();
    const QMetaObject* meta = item->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QByteArray name(meta->property(i).name());
        if (!names.contains(name))
            names << name;
    }

    // Inserted before any property is read, so that a property referring to the item itself is
    // caught too.
    path.insert(item);
    QVariantMap map;
    Orq::Utils::JsonBuilder builder(map);
    builder.set(QLatin1String(ClassKey), QLatin1String(meta->className()));
    for (const QByteArray& name : qAsConst(names)) {
        const QString propertyName = QString::fromLatin1(name);
        // Enum properties are written by name, since a bare number would say little in a log.
        const QString enumText = Logger::enumToString(item, propertyName);
        QVariant value;
        if (!enumText.isEmpty())
            value = enumText;
        else if (forLogger)
            value = Logger::toLoggable(item->property(name.constData()));
        else
            value = item->property(name.constData());
        builder.set(propertyName, descend(value, forLogger, path));
    }
    // Removed on the way out, so an object reached through two sibling properties is dumped in
    // full both times; only real cycles are cut.
    path.remove(item);
    return map;
}

} // namespace

Logger::Level Logger::Context::getLevel() const
{
    APP_ASSERT_RETURN(m_Level != Logger::EUndefined, Logger::EInfo);
    return m_Level;
}

void Logger::Context::setLevel(Level level)
{
    APP_CHECK(level != Logger::EUndefined);
    m_Level = level;
}

Logger::Logger(QObject* parent)
    : QObject(parent)
    , m_LoggingEnabled(new Orq::Utils::SettingsValueBool(
          Orq::Settings::ApplicationSettings, QStringLiteral("settings/loggingenabled"), true, nullptr, this))
{
}

bool Logger::isEnabled(Level level) const
{
    if (!m_LoggingEnabled->getValue())
        return false;

    namespace Log = ZQ::Core::Logging;
    // Translates the threshold of the "QtLogger" logger into the lowest level that passes. With
    // ThresholdWarn that is EWarning (3), so EInfo (2) is refused and EError (4) passes.
    Level lowest = EUndefined;
    switch (Log::ApacheLogger::getLevel(QStringLiteral("QtLogger"))) {
    case Log::ThresholdTrace:
        lowest = ETrace;
        break;
    case Log::ThresholdDebug:
        lowest = EDebug;
        break;
    case Log::ThresholdInfo:
        lowest = EInfo;
        break;
    case Log::ThresholdWarn:
        lowest = EWarning;
        break;
    case Log::ThresholdError:
        lowest = EError;
        break;
    case Log::ThresholdFatal:
        lowest = EFatal;
        break;
    case Log::ThresholdOff:
        return false;
    case Log::ThresholdAll:
        return true;
    default:
        APP_CHECK(false);
        return false;
    }
    return level >= lowest;
}

QString Logger::encode(Level level, const QString& message)
{
    // The level travels as its number under "Level" and the text under "Message"; decode() looks
    // for the same two keys.
    QVariantMap map;
    Orq::Utils::JsonBuilder(map).set(QLatin1String(LevelKey), int(level)).set(QLatin1String(MessageKey), message);
    return QLatin1String(Marker) + Orq::Utils::JsonBuilder(map).toString(true);
}

bool Logger::canDecode(const QString& message)
{
    return message.startsWith(QLatin1String(Marker), Qt::CaseSensitive);
}

Logger::Context Logger::decode(const QString& message)
{
    // clang-format off
    APP_ASSERT_RETURN(canDecode( message ), Context());
    // clang-format on

    Context context;
    // The marker is plain ASCII, so its length in characters is also its length in UTF-8 bytes and
    // the cut falls exactly where the JSON begins. If the body cannot be parsed, the context keeps
    // its undefined level and empty message.
    const Orq::Utils::JsonHelper json(message.toUtf8().mid(MarkerLength));
    if (!json)
        return context;
    if (json.contains(QLatin1String(LevelKey))) {
        bool isNumber = false;
        const int level = json[QLatin1String(LevelKey)].toInt(&isNumber);
        // Whatever is not one of our levels is undefined, so it is written at EInfo instead of
        // reaching the base library as a level it does not know.
        const bool known = isNumber && level >= ETrace && level <= EUndefined;
        context.setLevel(known ? Level(level) : EUndefined);
    }
    if (json.contains(QLatin1String(MessageKey)))
        context.setMessage(json[QLatin1String(MessageKey)].toString());
    return context;
}

bool Logger::isWebPageMessage(const QMessageLogContext& context)
{
    // The category pointer may be null, and strcmp must not be given that.
    return context.category && std::strcmp(context.category, WebPageCategory) == 0;
}

void Logger::logWebPageMessage(int level, const QString& message, const QMessageLogContext& context)
{
    // For these messages the context's file is the address of the page. User info and fragment are
    // dropped along with the query.
    const QUrl source(QString::fromUtf8(context.file), QUrl::TolerantMode);
    // Kept in a local because the logger is given a pointer into its bytes.
    const QByteArray page
        = source.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString().toUtf8();
    ZQ::Core::Logging::ApacheLogger(page.constData(), context.line, context.function, level, WebPageLogger)
        << withoutUrlSecrets(message);
}

QString Logger::withoutUrlSecrets(const QString& text)
{
    // Spares text without any address the pattern search.
    if (!text.contains(QLatin1String("://")))
        return text;
    // An address ends at white space, a quote, an angle bracket or a parenthesis, so one written
    // in parentheses does not swallow the closing one.
    static const QRegularExpression address(QStringLiteral("[A-Za-z][A-Za-z0-9+.-]*://[^\\s'\"<>()]+"));
    QString result;
    int from = 0;
    QRegularExpressionMatchIterator matches = address.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QUrl url(match.captured(), QUrl::TolerantMode);
        const QUrl loggable = toLoggable(QVariant(url)).toUrl();
        result += text.mid(from, match.capturedStart() - from);
        // An address with nothing to hash is copied exactly as it was written, because going
        // through QUrl could change its spelling.
        result += loggable == url ? match.captured() : loggable.toString();
        from = match.capturedEnd();
    }
    return result + text.mid(from);
}

bool Logger::logEncodedMessage(const QString& message, const QMessageLogContext& context)
{
    if (!canDecode(message))
        return false;
    const Context decoded = decode(message);
    // The enum's number is handed to the base logger unchanged, so renumbering Level would alter
    // the level at which lines are written.
    const int level = decoded.getLevel();
    ZQ::Core::Logging::ApacheLogger(context.file, context.line, context.function, level, "QtLogger")
        << decoded.getMessage();
    return true;
}

QString Logger::enumToString(QObject* item, const QString& propertyName)
{
    APP_ASSERT_RETURN(item, QString());
    const QMetaObject* meta = item->metaObject();
    // Dynamic properties are not in the meta object, so they give -1 here and an empty text, which
    // callers take as "not an enum".
    const int index = meta->indexOfProperty(propertyName.toLatin1().constData());
    if (index < 0)
        return QString();
    const QMetaProperty property = meta->property(index);
    if (!property.isEnumType())
        return QString();
    const QMetaEnum enumerator = property.enumerator();
    if (!enumerator.isValid() || !enumerator.name())
        return QString();
    const int value = property.read(item).toInt();
    // Gives scope and key, such as QML::Logger::EWarning for a property of type Level holding 3.
    return QStringLiteral("%1::%2").arg(QLatin1String(enumerator.scope()), QLatin1String(enumerator.valueToKey(value)));
}

QVariant Logger::toLoggable(const QVariant& property)
{
    // Only values of type QUrl are examined; an address held in a string is returned unchanged.
    if (property.userType() != QMetaType::QUrl)
        return property;

    QUrl url = property.toUrl();
    const QString password = url.password(QUrl::FullyDecoded);
    if (!password.isEmpty())
        url.setPassword(Orq::Utils::toHashedHex(password), QUrl::DecodedMode);

    // A verification page's one-time code and session open it to whoever reads them.
    static const QStringList SecretKeys{QStringLiteral("password"), QStringLiteral("pwd"),
        QStringLiteral("hublogintoken"), QStringLiteral("code"), QStringLiteral("session")};
    QUrlQuery query(url);
    QList<QPair<QString, QString>> items = query.queryItems(QUrl::PrettyDecoded);
    bool hashed = false;
    for (auto& item : items) {
        // Keys match in any letter case. In a query of "Code=42&lang=en" the 42 is replaced by its
        // hash and lang keeps its value.
        if (SecretKeys.contains(item.first, Qt::CaseInsensitive)) {
            item.second = Orq::Utils::toHashedHex(item.second);
            hashed = true;
        }
    }
    // Rewriting an untouched query could still change its spelling.
    if (hashed) {
        query.setQueryItems(items);
        url.setQuery(query);
    }
    return url;
}

QVariant Logger::toLoggable(QObject* item, const QString& propertyName)
{
    const QString enumText = enumToString(item, propertyName);
    if (!enumText.isEmpty())
        return enumText;
    // Reached with a null item as well, since enumToString() then returns an empty text; the
    // result is an invalid variant.
    if (!item)
        return QVariant();
    return toLoggable(item->property(propertyName.toLatin1().constData()));
}

QString Logger::toJson(QObject* item, bool forLogger) const
{
    APP_ASSERT_RETURN(item, QString());
    // Starts empty for each dump. With forLogger false, URLs are written with their secrets
    // readable, at every depth.
    QSet<const QObject*> path;
    QVariantMap map = propertyMap(item, forLogger, path);
    return Orq::Utils::JsonBuilder(map).toString(true);
}

} // namespace QML
