/*
 * Shows one reminder on the session bus's notification service and reports what the user does with
 * it. send first listens for the service's ActionInvoked and NotificationClosed signals. It then
 * asks for the capabilities, which decide whether an action is offered and whether the body is
 * escaped, and calls Notify, keeping the returned id. The slots react only to signals carrying
 * that id, and each outcome ends in finished().
 */
#include "notification.h"

#include "remindercontent.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>

namespace almarin {

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// A service started on demand by the bus may take a moment.
constexpr int CallTimeoutMs = 5000;

} // namespace

// The notification's picture, as the image-data hint carries it: (iiibiiay).
struct NotificationImage {
    QImage image;  // RGBA8888
};

QDBusArgument& operator<<(QDBusArgument& argument, const NotificationImage& picture)
{
    const QImage& image = picture.image;
    argument.beginStructure();
    // The fields are width, height, row stride, has-alpha, bits per sample and channels. Eight
    // bits × four channels matches the RGBA8888 bytes sent as they are, padding included, since
    // the stride is bytesPerLine.
    argument << image.width() << image.height() << int(image.bytesPerLine()) << true << 8 << 4
             << QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    argument.endStructure();
    return argument;
}

// qDBusRegisterMetaType needs both operators, so this one exists but reads nothing.
const QDBusArgument& operator>>(const QDBusArgument& argument, NotificationImage&)
{
    // Only ever sent.
    return argument;
}

} // namespace almarin

Q_DECLARE_METATYPE(almarin::NotificationImage)

namespace almarin {

ReminderNotification::ReminderNotification(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(bus) {}

bool ReminderNotification::send(const ReminderContent& content)
{
    if (!m_bus.isConnected())
        return false;
    // Listen first: the answer may come before the call returns.
    m_bus.connect(QString(), Path, Interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(actionInvoked(uint, QString)));
    m_bus.connect(QString(), Path, Interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(notificationClosed(uint, uint)));

    const QDBusMessage capabilities = m_bus.call(
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("GetCapabilities")), QDBus::Block,
        CallTimeoutMs);
    if (capabilities.type() != QDBusMessage::ReplyMessage)
        return false;
    const QStringList caps = capabilities.arguments().value(0).toStringList();

    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("almarin"));
    hints.insert(QStringLiteral("category"), QStringLiteral("presence"));
    if (!content.firstPhoto.isNull()) {
        // The type is registered before it goes into a QVariant, so the bus can marshal the hint.
        qDBusRegisterMetaType<NotificationImage>();
        hints.insert(QStringLiteral("image-data"), QVariant::fromValue(NotificationImage{
                                                       content.firstPhoto.convertToFormat(QImage::Format_RGBA8888)}));
    }
    QStringList actions;
    // Actions come in pairs of key and label. "default" is the key the slot below treats as
    // opening.
    if (caps.contains(QStringLiteral("actions")))
        actions << QStringLiteral("default") << content.texts.reminder.open;

    QDBusMessage notify = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // The arguments are: app name, replaces id 0 (a new notification), icon, summary, body
    // (HTML-escaped when the service reads markup, so names with < or & show as typed), actions,
    // hints, and timeout -1 (the service's default).
    notify << QStringLiteral("Almarin") << uint(0) << QStringLiteral("almarin") << content.title()
           << content.body(caps.contains(QStringLiteral("body-markup"))) << actions << hints << int(-1);
    const QDBusMessage reply = m_bus.call(notify, QDBus::Block, CallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return false;
    m_id = reply.arguments().value(0).toUInt();
    return true;
}

void ReminderNotification::actionInvoked(uint id, const QString& action)
{
    // An id of 0 means send has not succeeded yet, so no signal can be this notification's.
    if (id != m_id || m_id == 0)
        return;
    if (action == QLatin1String("default"))
        Q_EMIT opened();
    // Every invoked action ends the sender. opened comes first, so the program is started before
    // the quit.
    Q_EMIT finished();
}

void ReminderNotification::notificationClosed(uint id, uint)
{
    if (id == m_id && m_id != 0)
        Q_EMIT finished();
}

} // namespace almarin
