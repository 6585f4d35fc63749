#pragma once

#include <YRMClient/Future.h>

#include <QImage>
#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace YRMClient {

// Something that can be shared: a display or an application.
class ScrapingObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(qlonglong scrapingTarget READ getScrapingTargetValue NOTIFY scrapingTargetChanged)
    Q_PROPERTY(bool useStaticName READ useStaticName CONSTANT)
    Q_PROPERTY(int type READ getTypeValue CONSTANT)
public:
    enum Type : int { Display = 1, Application = 2, Windows = 3 };
    Q_ENUM(Type)

    // useStaticName: the name is a number that the program puts into its own text ("Display 1").
    ScrapingObject(Type type, qint64 target, const QString& name, bool useStaticName, QObject* parent = nullptr);

    Type getType() const { return m_Type; }
    qint64 getScrapingTarget() const { return m_Target; }
    // What a window share captures changes with the user's choice of windows; the object stays.
    void setScrapingTarget(qint64 target);
    QString getName() const { return m_Name; }
    bool useStaticName() const { return m_UseStaticName; }
    // A new capture of the target, completed later on the thread of the GUI.
    QSharedPointer<Future<QImage>> getScrape() const;

signals:
    void scrapingTargetChanged();

private:
    qlonglong getScrapingTargetValue() const { return m_Target; }
    int getTypeValue() const { return m_Type; }

    Type m_Type;
    qint64 m_Target;
    QString m_Name;
    bool m_UseStaticName;
};

} // namespace YRMClient
