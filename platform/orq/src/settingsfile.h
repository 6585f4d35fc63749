#pragma once

// The INI files behind the settings stores and the registry, read and written by our own reader and
// writer (registered as a QSettings format). The syntax is QSettings' INI syntax, so either can read
// what the other wrote; the difference is that a serialised value ("@Variant(...)") stays as bytes
// until a reader names the type it expects, instead of being decoded into whatever type it claims.

#include <QByteArray>
#include <QMetaType>
#include <QSettings>
#include <QString>

class QIODevice;

namespace Orq {
namespace SettingsFile {

// The bytes of a serialised value, not yet decoded.
struct SerializedValue
{
    QByteArray bytes;
};

enum class Fault { None, NotAFile, TooLarge, Unreadable, Malformed };

QSettings::Format format();

// What keeps the file from being read as settings; None also for a file that does not exist yet.
Fault inspect(const QString& file);
QString faultText(Fault fault);

// Parses INI text into keys and values; false when some of it is not INI.
bool parse(const QByteArray& data, QSettings::SettingsMap& map);
QByteArray serialize(const QSettings::SettingsMap& map);

} // namespace SettingsFile
} // namespace Orq

Q_DECLARE_METATYPE(Orq::SettingsFile::SerializedValue)
