#pragma once

#include <QColor>
#include <QMap>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

class QUrl;

namespace QML {

class FontSizes;

// The theme of the process: named colours with their defaults and levels, and the font family.
// QML windows see it as newZorvStyle; other code reaches it through instance().
class Style : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    Q_PROPERTY(QObject* fontSizes READ fontSizes CONSTANT)

public:
    enum Level { Basic = 0, Standard = 1, Advanced = 2 };
    Q_ENUM(Level)

    struct ColorEntry
    {
        QColor color;
        // Lower-case #rrggbb of the constructed colour; empty for entries added later.
        QString defaultColor;
        int level = Basic;
    };

    // Colour files are a few kilobytes; anything far beyond that is not one of ours.
    static constexpr qint64 MaxCsvFileSize = 1024 * 1024;

    explicit Style(QObject* parent = nullptr);
    ~Style() override;

    // The object constructed last; null once it is gone.
    static Style* instance();

    QString fontFamily() const { return m_FontFamily; }
    void setFontFamily(const QString& family, bool force = false);
    QObject* fontSizes() const;

    Q_INVOKABLE void changeColor(const QString& colorId, const QString& color);
    Q_INVOKABLE void invertAll(int level);
    Q_INVOKABLE void randomizeAll(int level);
    Q_INVOKABLE void setDefaults(int level);
    Q_INVOKABLE void importCsv(const QUrl& filename, int level);
    Q_INVOKABLE void exportCsv(const QUrl& filename, bool exportFont, int level) const;
    Q_INVOKABLE QColor getColor(const QString& id) const;
    Q_INVOKABLE QStringList colorNames(int level) const;

signals:
    void colorsChanged();
    void fontFamilyChanged();

public slots:
    void colorsCsvFilePathChanged(const QUrl& filename);

private:
    void setColor(const QString& name, const QString& text, int level);
    void applyColor(const QString& to, const QString& from, double opacity);
    void applyDerivedColors();

    QMap<QString, ColorEntry> m_Colors;
    QString m_FontFamily;
    FontSizes* m_FontSizes = nullptr;
    bool m_Initializing = true;
    QRandomGenerator m_Random;
};

} // namespace QML
