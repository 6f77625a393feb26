// A plugin the launcher tests load into the real program from outside
// (QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS=almarintitles): whenever a window
// is shown, it appends the window's object name, its title and the sizes of
// its icon to the file named by ALMARIN_TITLE_LOG, so a test sees which
// language the program found without the program having anything of its own
// for it.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QIcon>
#include <QWidget>

namespace {

class TitleReporter : public QObject {
public:
    explicit TitleReporter(QString logPath) : m_logPath(std::move(logPath)) {}

    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = event->type() == QEvent::Show ? qobject_cast<QWidget*>(object) : nullptr;
        if (widget && widget->isWindow()) {
            QStringList sizes;
            for (const QSize& size : widget->windowIcon().availableSizes())
                sizes.append(QString::number(size.width()));
            const QString line = widget->objectName() + QLatin1Char('\t') + widget->windowTitle() + QLatin1Char('\t') +
                                 sizes.join(QLatin1Char(',')) + QLatin1Char('\n');
            QFile log(m_logPath);
            if (log.open(QIODevice::Append))
                log.write(line.toUtf8());
        }
        return false;
    }

private:
    QString m_logPath;
};

} // namespace

class TitleReporterPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "titlereporter.json")
public:
    QObject* create(const QString&, const QString&) override
    {
        const QString path = qEnvironmentVariable("ALMARIN_TITLE_LOG");
        if (path.isEmpty() || !QCoreApplication::instance())
            return nullptr;
        auto* reporter = new TitleReporter(path);
        QCoreApplication::instance()->installEventFilter(reporter);
        return reporter;
    }
};

#include "titlereporter.moc"
