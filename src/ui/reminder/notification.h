#pragma once
// The reminder as a desktop notification through the freedesktop.org
// notification service on the session bus: one notification with the
// birthdays, the first photograph as its image, and a default action that
// opens the program. The sender stays until the notification is closed or
// its action invoked (the service tells only the sender).

#include <QDBusConnection>
#include <QObject>

namespace almarin {

struct ReminderContent;

class ReminderNotification : public QObject {
    Q_OBJECT
public:
    explicit ReminderNotification(QDBusConnection bus, QObject* parent = nullptr);

    // Sends the notification; false when no service answers (then the
    // caller shows the list in a window of its own).
    bool send(const ReminderContent& content);
    uint id() const { return m_id; }

Q_SIGNALS:
    // The notification's default action was invoked.
    void opened();
    // It was closed, or its action invoked: the sender may go.
    void finished();

private Q_SLOTS:
    void actionInvoked(uint id, const QString& action);
    void notificationClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    uint m_id = 0;
};

} // namespace almarin
