#pragma once

#include <QObject>
#include <QPointer>

class QFileDialog;

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {

// The own contact's profile photo: the user picks a picture file, a copy sized for the lists is
// kept in the data folder and published as the own contact's avatar.
class AvatarChooser : public QObject
{
    Q_OBJECT
public:
    static const int KMaxSide = 256;

    AvatarChooser(Orq::Sessions::SessionManagerBase* session, bool stayOnTop, QObject* parent);
    ~AvatarChooser() override;

    // The open file question, null when none is open.
    QFileDialog* dialog() const;

public slots:
    // Opens the question for a picture file; an open one is brought forward.
    void choose();
    // Publishes the picture of the file; false (with a message box) when the file holds none.
    bool setAvatarFromFile(const QString& path);

private:
    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
    QPointer<QFileDialog> m_Dialog;
    bool m_StayOnTop = false;
};

} // namespace Utils
