/*
 * Gives the reminder's tests a bus and notification server of their own: SessionBus runs
 * dbus-daemon from a config in a temporary folder and reports the address it prints, and
 * NotificationService connects there, exports its slots and takes the notification service name.
 * Start the bus first, then call serveOn with its address. Each Notify call is stored in
 * `received` with its hints, decoded image and arrival time on `clock`. close and invoke send the
 * server's signals back for an id that Notify returned.
 */
#pragma once
// A session bus of the test's own (dbus-daemon) and a notification service
// on it that records each notification it is sent, for the reminder's tests
// and benchmark.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QVariantMap>

namespace almarin::test {

// A private session bus, ended with the object. It starts no service on
// demand, so a notification daemon installed on the machine stays out.
class SessionBus {
public:
    // Starts dbus-daemon; the error says why it could not.
    bool start(QString* error = nullptr)
    {
        // The config and the bus socket both live in the temporary folder, so both go away with
        // the object.
        QFile config(m_folder.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        // The permissive default policy lets the test's service own its well-known name and lets
        // any client send to it.
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>unix:dir=" + m_folder.path().toUtf8() + "</listen>"
                     "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                     "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        config.close();
        // --nofork keeps the daemon a child of this QProcess so kill reaches it, and
        // --print-address puts the bus address on its standard output.
        m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config.fileName(),
                                                        QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        // Waiting for readable output means the address line has begun to arrive; each wait is
        // bounded at five seconds.
        if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000)) {
            if (error)
                *error = QStringLiteral("dbus-daemon did not start: ") + m_daemon.errorString();
            return false;
        }
        // Only the first line is read; trimming drops its newline.
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        return !m_address.isEmpty();
    }
    QString address() const { return m_address; }
    ~SessionBus()
    {
        // The daemon is killed and waited for in the body, before the members are destroyed, so it
        // is gone before the temporary folder holding its socket is removed.
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
};

class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Notification {
        QString appName, icon, summary, body;
        QStringList actions;
        QStringList hintNames;
        QImage image;  // from the image-data hint
        QString desktopEntry;
        qint64 receivedMs = 0;  // since the service's clock started
    };
    QList<Notification> received;
    QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body")};
    QElapsedTimer clock;

    // Registers on the bus at `address` under the service's name.
    bool serveOn(const QString& address, const QString& connectionName)
    {
        // Qt hands back an existing connection registered under the same name, so each service
        // needs its own connectionName.
        m_bus = QDBusConnection::connectToBus(address, connectionName);
        // Arrival times are counted from this call.
        clock.start();
        // The checks stop at the first failure; registerService fails if another connection
        // already owns the name.
        return m_bus.isConnected()
            && m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                    QDBusConnection::ExportAllSlots)
            && m_bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }

    // Tells the sender the notification was closed (2: by the user), or its
    // action invoked.
    void close(uint id) { emitSignal(QStringLiteral("NotificationClosed"), {id, uint(2)}); }
    void invoke(uint id, const QString& action) { emitSignal(QStringLiteral("ActionInvoked"), {id, action}); }

public Q_SLOTS:
    QStringList GetCapabilities() { return capabilities; }
    // The replaced id and the expiry timeout are accepted but ignored.
    uint Notify(const QString& appName, uint, const QString& icon, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int)
    {
        // Fields in declaration order: the hint names as a list, then an empty image and desktop
        // entry, then the arrival time.
        Notification n{appName, icon, summary, body, actions, hints.keys(), {}, {}, clock.elapsed()};
        n.desktopEntry = hints.value(QStringLiteral("desktop-entry")).toString();
        if (hints.contains(QStringLiteral("image-data"))) {
            const QDBusArgument argument = hints.value(QStringLiteral("image-data")).value<QDBusArgument>();
            int width = 0, height = 0, stride = 0, bits = 0, channels = 0;
            bool alpha = false;
            QByteArray data;
            argument.beginStructure();
            // The image-data structure carries width, height, row stride, alpha flag, bits per
            // sample, channels and the pixel bytes, in that order.
            argument >> width >> height >> stride >> alpha >> bits >> channels >> data;
            argument.endStructure();
            // Only 8-bit, four-channel images with alpha whose data covers stride times height
            // rows are kept; copy() detaches the pixels from `data`, which ends with this scope.
            if (alpha && bits == 8 && channels == 4 && data.size() >= qsizetype(stride) * height)
                n.image = QImage(reinterpret_cast<const uchar*>(data.constData()), width, height, stride,
                                 QImage::Format_RGBA8888)
                              .copy();
        }
        received.append(n);
        // The id is the notification's position counted from one, so the first is 1.
        return uint(received.size());
    }
    void CloseNotification(uint) {}
    // The reference parameters become extra reply values on the bus, after the returned name.
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion)
    {
        vendor = QStringLiteral("test");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("test notifications");
    }

private:
    void emitSignal(const QString& name, const QVariantList& arguments)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                         QStringLiteral("org.freedesktop.Notifications"), name);
        signal.setArguments(arguments);
        m_bus.send(signal);
    }
    // Stays unconnected until serveOn assigns a real connection.
    QDBusConnection m_bus{QString()};
};

} // namespace almarin::test
