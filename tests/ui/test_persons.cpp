// The person commands through the scripted platform: Add, Edit and Delete with
// the person dialog, the photograph files they write, rename and delete, and
// the person and settings files kept byte for byte.

#include "core/persons/personrecord.h"
#include "ui/mainwindow/pageview.h"
#include "pagescreen.h"
#include "program.h"
#include "testfiles.h"
#include "testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>

using namespace almarin;
using namespace almarin::test;

namespace {

QString Colour(const QImage& image, QPoint at = QPoint(5, 5))
{
    if (image.isNull())
        return "none";
    const QRgb p = image.pixel(at);
    if (qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80)
        return "red";
    if (qBlue(p) > 200 && qRed(p) < 80 && qGreen(p) < 80)
        return "blue";
    if (qGreen(p) > 200 && qRed(p) < 80 && qBlue(p) < 80)
        return "green";
    if (qRed(p) > 200 && qBlue(p) > 200 && qGreen(p) < 80)
        return "magenta";
    return "other";
}

// Pixels of a page in the photographs' magenta, which no text uses.
int MagentaPixels(const QImage& page)
{
    int count = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            count += qRed(p) > 200 && qBlue(p) > 200 && qGreen(p) < 80;
        }
    return count;
}

// A program started on a person file, with photographs of the given colours.
struct Family {
    QTemporaryDir home;
    Program p;

    Family(const QString& programFolder, const QByteArray& persons, QDate today,
           const QList<QPair<QString, QColor>>& photos = {})
    {
        WriteFile(home.path() + "/Almarin/almarin.csv", persons);
        QDir().mkpath(photoFolder());
        for (const auto& [name, colour] : photos)
            WritePicture(photoFolder() + "/" + name + ".jpg", colour, "JPEG");
        p.start(home.path(), programFolder, today);
        p.show();
    }

    QString photoFolder() const { return home.path() + "/Almarin/foto"; }
    QString personFile() const { return home.path() + "/Almarin/almarin.csv"; }

    static void WritePicture(const QString& path, QColor colour, const char* format)
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(path, format));
    }

    // Photograph files with the colour each shows.
    QStringList photos() const
    {
        QStringList found;
        for (const QString& file : QDir(photoFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name))
            found << file + ":" + Colour(QImage(photoFolder() + "/" + file));
        return found;
    }

    // Every photograph file's bytes, by name.
    QMap<QString, QByteArray> photoBytes() const
    {
        QMap<QString, QByteArray> found;
        for (const QString& file : QDir(photoFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name))
            found.insert(file, ReadAll(photoFolder() + "/" + file));
        return found;
    }

    // The Day page's current person, or "none".
    QString current() const
    {
        const ViewState& v = p.state.view;
        return v.hasCurrentPerson() ? p.state.persons.at(v.selectedPerson) : QString("none");
    }

    // Whether the current person's row lies wholly inside the scroll box.
    bool currentRowShows() const
    {
        const QRect row = DayRowRect(p.state.geometry, p.state.view, p.state.view.selectedPerson);
        const QScrollArea* box = p.mainWindow->scrollBox();
        const int top = box->verticalScrollBar()->value();
        return !row.isEmpty() && row.top() >= top && row.bottom() < top + box->viewport()->height();
    }

    void undo() { p.mainWindow->action("EditUndo1")->trigger(); }
    void redo() { p.mainWindow->action("EditRedo1")->trigger(); }

    // The Day page as it would be painted now.
    QImage dayPage() const
    {
        QImage page(p.state.geometry.pageRect.size(), QImage::Format_RGB32);
        QPainter painter(&page);
        p.mainWindow->pageView()->paintArea(painter, page.rect());
        return page;
    }

    // Runs the command and, once the person dialog shows, `answer`; a dialog
    // the answer leaves open is cancelled. Returns whether the dialog showed.
    bool answer(void (MainWindow::*command)(), const std::function<void(PersonDialog&)>& answer)
    {
        bool shown = false;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, p.personDialog, [&] {
            if (shown || !p.personDialog->isVisible())
                return;
            shown = true;
            answer(*p.personDialog);
            if (p.personDialog->isVisible())
                p.personDialog->reject();
        });
        timer.start();
        (p.mainWindow->*command)();
        return shown;
    }

    // Shows the Day page of the month of the picker's date.
    void showDayPage()
    {
        p.mainWindow->showMonth();
        p.mainWindow->showDay();
    }
};

template <typename T>
T* Child(QWidget& parent, const char* name)
{
    return parent.findChild<T*>(name);
}

void TypeName(PersonDialog& dialog, const QString& name)
{
    auto* edit = Child<QLineEdit>(dialog, "Edit1");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, name);
}

// The bytes of the files in the desktop's trash.
QList<QByteArray> TrashedFiles()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
    QList<QByteArray> found;
    for (const QString& file : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        found << ReadAll(folder + "/" + file);
    return found;
}

// Empties the trash (and makes the folder it lies in, as a desktop has it).
void EmptyTrash()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir(data + "/Trash").removeRecursively();
    QVERIFY(QDir().mkpath(data));
}

} // namespace

class TestPersons : public QObject {
    Q_OBJECT
    QTemporaryDir m_programFolder;
    QString programFolder() const { return m_programFolder.path() + "/"; }
    QTemporaryDir m_pictures;
    QString png(QColor colour, const char* name)
    {
        const QString path = m_pictures.filePath(name);
        Family::WritePicture(path, colour, "PNG");
        return path;
    }

private Q_SLOTS:
    // A new user adds a person with a photograph: the dialog, its captions, the
    // calendar, the photograph written as JPEG; the next start has the person.
    void addingAPersonWithAPhotograph()
    {
        Family f(programFolder(), "", QDate(2026, 12, 15));
        f.p.state.texts.buttonFoto = "Bild";
        const QImage yearPage = f.p.mainWindow->pageView()->image();
        const QString picture = png(Qt::magenta, "portrait.png");
        QStringList seen;
        QVERIFY(f.answer(&MainWindow::addPerson, [&](PersonDialog& d) {
            seen << d.windowTitle() << Child<QLabel>(d, "Label1")->text() << Child<QLabel>(d, "Label2")->text()
                 << Child<QPushButton>(d, "ButtonOK")->text() << Child<QPushButton>(d, "ButtonCancel")->text()
                 << Child<QPushButton>(d, "ButtonFoto")->text()
                 << QString::number(Child<QLabel>(d, "ImageFoto1")->isVisible());
            TypeName(d, "Ann Smith");
            f.p.platform.dateAnswers.push_back(QDate(1987, 12, 3));
            QTest::keyClick(Child<QLineEdit>(d, "ViewDate1"), Qt::Key_F4);  // as a combo box opens
            seen << Child<QLineEdit>(d, "ViewDate1")->text();
            f.p.platform.pictureAnswers.push_back(picture);
            QTest::mouseClick(Child<QPushButton>(d, "ButtonFoto"), Qt::LeftButton);
            seen << QString::number(Child<QLabel>(d, "ImageFoto1")->isVisible());
            QTest::mouseClick(Child<QPushButton>(d, "ButtonOK"), Qt::LeftButton);
        }));
        QCOMPARE(seen, (QStringList{"Add", QString::fromUtf8("Фамилия, Имя, Отчество"),
                                    QString::fromUtf8("Дата рождения"), "OK", "Cancel", "Bild", "0", "12/03/1987",
                                    "1"}));
        QCOMPARE(f.p.platform.datePickerStarts, QList<QDate>{QDate(2026, 12, 15)});  // the shown date
        QVERIFY(f.p.platform.errors.isEmpty());
        QVERIFY(!f.p.personDialog->isVisible());
        QVERIFY(f.p.mainWindow->windowState().personDialog.personStored);
        QCOMPARE(f.p.state.persons.lines(), QStringList{"12031987Ann Smith"});
        QCOMPARE(f.photos(), QStringList{"Ann Smith.jpg:magenta"});
        QCOMPARE(QImageReader(f.photoFolder() + "/Ann Smith.jpg").format(), QByteArray("jpeg"));
        QVERIFY(f.p.mainWindow->pageView()->image().cacheKey() != yearPage.cacheKey());  // redrawn

        // The Month and Day pages show the name and the photograph.
        QCOMPARE(MagentaPixels(f.p.mainWindow->pageView()->image()), 0);
        f.showDayPage();
        QVERIFY(MagentaPixels(f.dayPage()) > 100);
        QCOMPARE(DayRowText(PageInputsOf(f.p.state, nullptr), 0), QString("12/03/1987   Ann Smith"));
        f.p.mainWindow->showYear();
        f.p.mainWindow->showMonth();
        QVERIFY(MagentaPixels(f.p.mainWindow->pageView()->image()) > 100);

        f.p.mainWindow->close();
        QCOMPARE(ReadAll(f.personFile()), QByteArray("12031987Ann Smith\n"));
        Program again;
        again.start(f.home.path(), programFolder());
        QCOMPARE(again.state.persons.lines(), QStringList{"12031987Ann Smith"});
    }

    // "Year unknown": the person is stored with day and month alone, shown on
    // the Day page without a year and without an age; Edit opens with the box
    // checked, and unchecking it stores the picked year again.
    void birthdayWithoutAYear()
    {
        Family f(programFolder(), "", QDate(2026, 12, 15));
        f.p.state.settings.birthdays.showAge = true;
        QStringList seen;
        QVERIFY(f.answer(&MainWindow::addPerson, [&](PersonDialog& d) {
            TypeName(d, "Leap Kid");
            f.p.platform.dateAnswers.push_back(QDate(2024, 2, 29));
            d.pickDate();
            QTest::mouseClick(Child<QCheckBox>(d, "NoYear"), Qt::LeftButton);
            seen << Child<QLineEdit>(d, "ViewDate1")->text();
            QTest::mouseClick(Child<QPushButton>(d, "ButtonOK"), Qt::LeftButton);
        }));
        QCOMPARE(seen, QStringList{"02/29"});
        QCOMPARE(f.p.state.persons.lines(), QStringList{"02290000Leap Kid"});

        f.p.mainWindow->showPickedDate(QDate(2028, 2, 29));
        f.showDayPage();
        QCOMPARE(DayRowText(PageInputsOf(f.p.state, nullptr), 0), QString("02/29   Leap Kid"));
        QVERIFY(f.p.state.view.hasCurrentPerson());
        QVERIFY(f.answer(&MainWindow::editPerson, [&](PersonDialog& d) {
            seen << QString::number(Child<QCheckBox>(d, "NoYear")->isChecked()) << Child<QLineEdit>(d, "ViewDate1")->text();
            // Unchecked: the calendar asks for the year; cancelled, it stays unknown.
            QTest::mouseClick(Child<QCheckBox>(d, "NoYear"), Qt::LeftButton);
            seen << QString::number(Child<QCheckBox>(d, "NoYear")->isChecked()) << Child<QLineEdit>(d, "ViewDate1")->text();
            f.p.platform.dateAnswers.push_back(QDate(1996, 2, 29));
            QTest::mouseClick(Child<QCheckBox>(d, "NoYear"), Qt::LeftButton);
            seen << Child<QLineEdit>(d, "ViewDate1")->text();
            QTest::mouseClick(Child<QPushButton>(d, "ButtonOK"), Qt::LeftButton);
        }));
        QCOMPARE(seen, (QStringList{"02/29", "1", "02/29", "1", "02/29", "02/29/1996"}));
        QCOMPARE(f.p.state.persons.lines(), QStringList{"02291996Leap Kid"});
    }

    // Add stores a record only when the name or the date was changed; the
    // calendar starts on the shown date; a photograph chosen alone is written
    // under the field's name.
    void addStoresWhatWasChanged_data()
    {
        QTest::addColumn<QString>("name");  // null: not typed
        QTest::addColumn<QDate>("date");    // invalid: not picked
        QTest::addColumn<bool>("photo");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("photos");
        const QStringList bob{"06061990Bob"};
        QTest::newRow("nothing") << QString() << QDate() << false << false << bob << QStringList{};
        QTest::newRow("name only: the shown date")
            << "Ann" << QDate() << false << false << QStringList{"06061990Bob", "12152026Ann"} << QStringList{};
        QTest::newRow("blanks around the name")
            << "  Ann  " << QDate(1987, 5, 20) << false << false << QStringList{"05201987Ann", "06061990Bob"}
            << QStringList{};
        QTest::newRow("date only: the empty name")
            << QString() << QDate(1987, 5, 20) << false << false << QStringList{"05201987", "06061990Bob"}
            << QStringList{};
        QTest::newRow("empty name with a photograph")
            << QString() << QDate(1987, 5, 20) << true << false << QStringList{"05201987", "06061990Bob"}
            << QStringList{".jpg:blue"};
        QTest::newRow("photograph only") << QString() << QDate() << true << false << bob << QStringList{".jpg:blue"};
        QTest::newRow("PNG written as JPEG")
            << "Ann" << QDate(1987, 5, 20) << true << false << QStringList{"05201987Ann", "06061990Bob"}
            << QStringList{"Ann.jpg:blue"};
        QTest::newRow("cancelled") << "Ann" << QDate(1987, 5, 20) << true << true << bob << QStringList{};
    }
    void addStoresWhatWasChanged()
    {
        QFETCH(QString, name);
        QFETCH(QDate, date);
        QFETCH(bool, photo);
        QFETCH(bool, cancel);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, photos);
        Family f(programFolder(), "06061990Bob\n", QDate(2026, 12, 15));
        f.p.mainWindow->showMonth();
        const qint64 before = f.p.mainWindow->pageView()->image().cacheKey();
        const QString picture = png(Qt::blue, "chosen.png");
        QVERIFY(f.answer(&MainWindow::addPerson, [&](PersonDialog& d) {
            if (!name.isNull())
                TypeName(d, name);
            if (date.isValid()) {
                f.p.platform.dateAnswers.push_back(date);
                d.pickDate();
            }
            if (photo) {
                f.p.platform.pictureAnswers.push_back(picture);
                d.choosePhoto();
            }
            if (cancel)
                d.reject();
            else
                d.accept();
        }));
        QCOMPARE(f.p.state.persons.lines(), lines);
        QCOMPARE(f.photos(), photos);
        const bool stored = lines.size() == 2;
        QCOMPARE(f.p.mainWindow->windowState().personDialog.personStored, stored);
        QVERIFY(f.p.mainWindow->windowState().personDialog.addMode);
        QCOMPARE(f.p.mainWindow->pageView()->image().cacheKey() != before, stored || !photos.isEmpty());
        QVERIFY(f.p.platform.errors.isEmpty());
        if (date.isValid())
            QCOMPARE(f.p.platform.datePickerStarts, QList<QDate>{QDate(2026, 12, 15)});
    }

    // Edit fills the dialog from the current person of the Day page; OK
    // stores what was changed and moves the photograph with the name.
    void editChangesTheCurrentPerson_data()
    {
        QTest::addColumn<QString>("name");  // null: not typed
        QTest::addColumn<QDate>("date");    // invalid: not picked
        QTest::addColumn<bool>("photo");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("photos");
        const QStringList family{"03031990Ann Smith", "03031990Bob", "03071990Cid"};
        QTest::newRow("nothing") << QString() << QDate() << false << false << family
                                 << QStringList{"Ann Smith.jpg:red", "Cid.jpg:green"};
        QTest::newRow("name only") << "Ann Smyth" << QDate() << false << false
                                   << QStringList{"03031990Ann Smyth", "03031990Bob", "03071990Cid"}
                                   << QStringList{"Ann Smyth.jpg:red", "Cid.jpg:green"};
        // Cid's own photograph stays; Ann's, used by nobody now, goes to the trash.
        QTest::newRow("name onto another's photograph") << "Cid" << QDate() << false << false
                                   << QStringList{"03031990Bob", "03031990Cid", "03071990Cid"}
                                   << QStringList{"Cid.jpg:green"};
        QTest::newRow("date only") << QString() << QDate(1990, 3, 7) << false << false
                                   << QStringList{"03031990Bob", "03071990Ann Smith", "03071990Cid"}
                                   << QStringList{"Ann Smith.jpg:red", "Cid.jpg:green"};
        QTest::newRow("photograph only") << QString() << QDate() << true << false << family
                                         << QStringList{"Ann Smith.jpg:blue", "Cid.jpg:green"};
        QTest::newRow("name and photograph") << "Ann Smyth" << QDate() << true << false
                                             << QStringList{"03031990Ann Smyth", "03031990Bob", "03071990Cid"}
                                             << QStringList{"Ann Smyth.jpg:blue", "Cid.jpg:green"};
        QTest::newRow("cancelled") << "Ann Smyth" << QDate(1990, 3, 7) << true << true << family
                                   << QStringList{"Ann Smith.jpg:red", "Cid.jpg:green"};
    }
    void editChangesTheCurrentPerson()
    {
        QFETCH(QString, name);
        QFETCH(QDate, date);
        QFETCH(bool, photo);
        QFETCH(bool, cancel);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, photos);
        Family f(programFolder(), "03071990Cid\n03031990Bob\n03031990Ann Smith\n", QDate(2026, 3, 3),
                 {{"Ann Smith", Qt::red}, {"Cid", Qt::green}});
        f.showDayPage();
        QCOMPARE(f.p.state.view.selectedPerson, 0);
        const int side = f.p.state.geometry.cellHeight;
        QCOMPARE(Colour(f.dayPage(), QPoint(side / 2, side / 2)), QString("red"));
        const QString picture = png(Qt::blue, "chosen.png");

        QStringList filled;
        // Left over from the dialog's last use: the opener clears them.
        PersonDialogFlags& flags = f.p.mainWindow->windowState().personDialog;
        flags.photoChosen = true;
        flags.addMode = true;
        QVERIFY(f.answer(&MainWindow::editPerson, [&](PersonDialog& d) {
            filled << Child<QLineEdit>(d, "Edit1")->text() << Child<QLineEdit>(d, "ViewDate1")->text()
                   << Colour(d.picture()) << d.calendarDate().toString(Qt::ISODate);
            if (!name.isNull())
                TypeName(d, name);
            if (date.isValid()) {
                f.p.platform.dateAnswers.push_back(date);
                d.pickDate();
            }
            if (photo) {
                f.p.platform.pictureAnswers.push_back(picture);
                d.choosePhoto();
            }
            if (cancel)
                d.reject();
            else
                d.accept();
        }));
        QCOMPARE(filled, (QStringList{"Ann Smith", "03/03/1990", "red", "1990-03-03"}));
        if (date.isValid())
            QCOMPARE(f.p.platform.datePickerStarts, QList<QDate>{QDate(1990, 3, 3)});
        QVERIFY(!flags.addMode);
        QCOMPARE(f.p.state.persons.lines(), lines);
        QCOMPARE(f.photos(), photos);
        QCOMPARE(flags.personStored, lines != QStringList({"03031990Ann Smith", "03031990Bob", "03071990Cid"}));
        QVERIFY(f.p.platform.errors.isEmpty());

        // The Day page shows the result: the first row's photograph, if any.
        QCOMPARE(f.p.state.view.visibleCount, 3);
        const QString first = PersonName(f.p.state.persons.at(0)) + ".jpg:";
        QString expected = "other";
        for (const QString& file : photos)
            if (file.startsWith(first))
                expected = file.mid(first.size());
        QCOMPARE(Colour(f.dayPage(), QPoint(side / 2, side / 2)), expected);
        // ... and so does the screen, with no other redraw asked for.
        QTest::qWait(20);
        const QRect photoCell(0, 0, side, side);
        QCOMPARE(OnScreen(f.p, photoCell), Redrawn(f.p, photoCell));
    }

    // Edit and Delete act only on the Day page's current person; Add works
    // on every page, even with nobody in the list.
    void editAndDeleteNeedTheDayPageAndAPerson()
    {
        {
            Family empty(programFolder(), "", QDate(2026, 3, 3));
            empty.showDayPage();
            for (auto command : {&MainWindow::editPerson, &MainWindow::deletePerson})
                QVERIFY(!empty.answer(command, [](PersonDialog&) {}));
            QVERIFY(empty.answer(&MainWindow::addPerson, [](PersonDialog& d) { d.accept(); }));
            QVERIFY(empty.p.platform.questions.isEmpty());
        }

        Family f(programFolder(), "03031990Ann\n04041990Bob\n", QDate(2026, 3, 3));
        for (auto page : {&MainWindow::showYear, &MainWindow::showMonth}) {
            (f.p.mainWindow->*page)();
            for (auto command : {&MainWindow::editPerson, &MainWindow::deletePerson})
                QVERIFY(!f.answer(command, [](PersonDialog&) {}));
        }
        QVERIFY(f.p.platform.questions.isEmpty());

        // Deleting the only person of the month's Day page leaves nobody to
        // edit or delete.
        f.showDayPage();
        QCOMPARE(f.p.state.view.visibleCount, 1);
        f.p.platform.confirmAnswers.push_back(true);
        f.p.mainWindow->deletePerson();
        QCOMPARE(f.p.state.persons.lines(), QStringList{"04041990Bob"});
        QCOMPARE(f.p.state.view.visibleCount, 0);
        QVERIFY(!f.answer(&MainWindow::editPerson, [](PersonDialog&) {}));
        f.p.mainWindow->deletePerson();
        QCOMPARE(f.p.state.persons.count(), 1);
        QCOMPARE(f.p.platform.questions.size(), 1);
    }

    // Delete asks with the person's name under the DELETE text, then deletes
    // exactly the person's photograph and the record.
    void deleteRemovesThePersonAndItsPhotograph_data()
    {
        QTest::addColumn<int>("person");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("photos");
        const QString trash = "\n\nThe photograph is moved to the trash.";
        QTest::newRow("with photograph") << 1 << true << "Delete?|A*, born 03/03/1990" + trash
                                         << QStringList{"03031990A", "03031990AB", "03031990Bob"}
                                         << QStringList{"A.jpg:red", "AB.jpg:red"};
        QTest::newRow("without photograph") << 3 << true << "Delete?|Bob, born 03/03/1990"
                                            << QStringList{"03031990A", "03031990A*", "03031990AB"}
                                            << QStringList{"A*.jpg:red", "A.jpg:red", "AB.jpg:red"};
        QTest::newRow("declined") << 1 << false << "Delete?|A*, born 03/03/1990" + trash
                                  << QStringList{"03031990A", "03031990A*", "03031990AB", "03031990Bob"}
                                  << QStringList{"A*.jpg:red", "A.jpg:red", "AB.jpg:red"};
    }
    void deleteRemovesThePersonAndItsPhotograph()
    {
        QFETCH(int, person);
        QFETCH(bool, answer);
        QFETCH(QString, question);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, photos);
        Family f(programFolder(), "03031990A\n03031990A*\n03031990AB\n03031990Bob\n", QDate(2026, 3, 3),
                 {{"A", Qt::red}, {"A*", Qt::red}, {"AB", Qt::red}});
        f.showDayPage();
        f.p.state.view.selectedPerson = person;
        f.p.platform.confirmAnswers.push_back(answer);
        f.p.mainWindow->deletePerson();
        QCOMPARE(f.p.platform.questions, QStringList{question});
        QCOMPARE(f.p.state.persons.lines(), lines);
        QCOMPARE(f.photos(), photos);
        QCOMPARE(f.p.state.view.visibleCount, lines.size());
        QVERIFY(f.p.platform.errors.isEmpty());
    }

    // Each person change is one step: undo brings back the records, the
    // photographs byte for byte and the person that was current; redo makes
    // the change again. The Edit menu's Undo and Redo and their keys do it.
    void undoAndRedoEachPersonChange_data()
    {
        QTest::addColumn<QString>("command");  // add, edit or delete
        QTest::addColumn<int>("person");       // current before
        QTest::addColumn<QString>("name");     // null: not typed
        QTest::addColumn<QDate>("date");       // invalid: not picked
        QTest::addColumn<bool>("photo");
        QTest::addColumn<QString>("currentAfter");
        QTest::addColumn<QString>("currentAfterUndo");
        const QDate day(1990, 3, 3);
        QTest::newRow("add with photograph") << "add" << 0 << "Dan" << day << true << "03031990Dan" << "03031990Cid";
        QTest::newRow("edit name and photograph")
            << "edit" << 0 << "Ann Smyth" << QDate() << true << "03031990Ann Smyth" << "03031990Ann";
        QTest::newRow("edit name: photograph renamed")
            << "edit" << 0 << "Abe" << QDate() << false << "03031990Abe" << "03031990Ann";
        QTest::newRow("edit date: to another day")
            << "edit" << 0 << QString() << QDate(1990, 3, 7) << false << "03071990Ann" << "03031990Ann";
        QTest::newRow("edit photograph only")
            << "edit" << 0 << QString() << QDate() << true << "03031990Ann" << "03031990Ann";
        QTest::newRow("delete with photograph") << "delete" << 0 << QString() << QDate() << false << "03031990Bob"
                                                << "03031990Ann";
        QTest::newRow("delete the last: the one before")
            << "delete" << 2 << QString() << QDate() << false << "03031990Bob" << "03031990Cid";
    }
    void undoAndRedoEachPersonChange()
    {
        QFETCH(QString, command);
        QFETCH(int, person);
        QFETCH(QString, name);
        QFETCH(QDate, date);
        QFETCH(bool, photo);
        QFETCH(QString, currentAfter);
        QFETCH(QString, currentAfterUndo);
        EmptyTrash();
        const QByteArray file = "03031990Ann\n03031990Bob\n03031990Cid\n";
        Family f(programFolder(), file, QDate(2026, 3, 3), {{"Ann", Qt::red}, {"Cid", Qt::green}});
        f.showDayPage();
        f.p.state.view.selectedPerson = person;
        const QStringList lines = f.p.state.persons.lines();
        const auto photos = f.photoBytes();
        const QString deleted = f.current();
        const QString picture = png(Qt::blue, "chosen.png");
        QAction* undo = f.p.mainWindow->action("EditUndo1");
        QAction* redo = f.p.mainWindow->action("EditRedo1");
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        const auto fill = [&](PersonDialog& d) {
            if (!name.isNull())
                TypeName(d, name);
            if (date.isValid()) {
                f.p.platform.dateAnswers.push_back(date);
                d.pickDate();
            }
            if (photo) {
                f.p.platform.pictureAnswers.push_back(picture);
                d.choosePhoto();
            }
            d.accept();
        };
        if (command == "add")
            QVERIFY(f.answer(&MainWindow::addPerson, fill));
        else if (command == "edit")
            QVERIFY(f.answer(&MainWindow::editPerson, fill));
        else {
            f.p.platform.confirmAnswers.push_back(true);
            f.p.mainWindow->deletePerson();
        }
        QVERIFY2(f.p.platform.errors.isEmpty(), qPrintable(f.p.platform.errors.join('\n')));
        const QStringList changedLines = f.p.state.persons.lines();
        const auto changedPhotos = f.photoBytes();
        QVERIFY(changedLines != lines || changedPhotos != photos);
        QCOMPARE(f.current(), currentAfter);
        if (command == "delete" && photos.contains(PersonName(deleted) + ".jpg"))  // in the trash, not gone
            QVERIFY(TrashedFiles().contains(photos.value(PersonName(deleted) + ".jpg")));
        QVERIFY(undo->isEnabled());

        // Undo from the Edit menu; redo and undo again by their keys.
        undo->trigger();
        QCOMPARE(f.p.state.persons.lines(), lines);
        QCOMPARE(f.photoBytes(), photos);
        QCOMPARE(f.current(), currentAfterUndo);
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
        f.p.mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.p.mainWindow));
        QTest::keyClick(f.p.mainWindow, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.p.state.persons.lines(), changedLines);
        QCOMPARE(f.photoBytes(), changedPhotos);
        QCOMPARE(f.current(), currentAfter);
        // The page shows it as if drawn anew.
        QTest::qWait(20);
        const QRect page(QPoint(0, 0), f.p.state.geometry.pageRect.size().boundedTo(QSize(400, 200)));
        QCOMPARE(OnScreen(f.p, page), Redrawn(f.p, page));
        QTest::keyClick(f.p.mainWindow, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.p.state.persons.lines(), lines);
        QCOMPARE(f.photoBytes(), photos);

        // The kept copies go at the close; the person file is written then only.
        const QString kept = f.photoFolder() + "/.undo";
        QVERIFY(QFileInfo(kept).isDir());
        QCOMPARE(ReadAll(f.personFile()), file);
        f.p.mainWindow->close();
        QVERIFY(!QFileInfo::exists(kept));
        QCOMPARE(ReadAll(f.personFile()), file);
    }

    // While a writable text field has the focus, Undo acts on the field and
    // the persons stay as they are.
    void undoInATextFieldUndoesTheTyping()
    {
        Family f(programFolder(), "03031990Ann\n", QDate(2026, 3, 3));
        f.showDayPage();
        f.p.platform.confirmAnswers.push_back(true);
        f.p.mainWindow->deletePerson();
        QCOMPARE(f.p.state.persons.count(), 0);
        QLineEdit field(f.p.mainWindow);
        field.show();
        field.setFocus();
        QTest::keyClicks(&field, "abc");
        QTRY_COMPARE(QApplication::focusWidget(), &field);
        f.undo();
        QCOMPARE(field.text(), QString());
        QCOMPARE(f.p.state.persons.count(), 0);
        field.clearFocus();
        field.hide();
        QTRY_VERIFY(QApplication::focusWidget() != &field);
        f.undo();
        QCOMPARE(f.p.state.persons.lines(), QStringList{"03031990Ann"});
    }

    // A photograph that another person of the same trimmed name still uses
    // is neither trashed, nor moved or written over by a rename, nor taken
    // away by undo; undo gives every file back as it was. A picture chosen
    // for one of them replaces it only when the user says so.
    void sharedPhotographIsNotTouched_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("replace");  // the answer to the question about a shared photograph
        QTest::addColumn<QStringList>("photos");
        QTest::newRow("delete one of two") << "delete" << QString() << false << QStringList{"Ann.jpg:red", "Cid.jpg:green"};
        QTest::newRow("rename one of two: a copy")
            << "edit" << "Abe" << false << QStringList{"Abe.jpg:red", "Ann.jpg:red", "Cid.jpg:green"};
        QTest::newRow("rename onto another's name") << "edit" << "Cid" << false << QStringList{"Ann.jpg:red", "Cid.jpg:green"};
        QTest::newRow("add a third with a picture, replace")
            << "add" << "Ann" << true << QStringList{"Ann.jpg:blue", "Cid.jpg:green"};
        QTest::newRow("add a third with a picture, keep")
            << "add" << "Ann" << false << QStringList{"Ann.jpg:red", "Cid.jpg:green"};
    }
    void sharedPhotographIsNotTouched()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(bool, replace);
        QFETCH(QStringList, photos);
        EmptyTrash();
        // The hand-edited " Ann" has the photograph of the trimmed name.
        Family f(programFolder(), "03031990Ann\n03071990Cid\n05051980 Ann\n", QDate(2026, 3, 3),
                 {{"Ann", Qt::red}, {"Cid", Qt::green}});
        f.showDayPage();
        const auto before = f.photoBytes();
        const QString picture = png(Qt::blue, "chosen.png");
        if (command == "delete") {
            f.p.platform.confirmAnswers.push_back(true);
            f.p.mainWindow->deletePerson();
            // Nothing about the photograph, which stays.
            QCOMPARE(f.p.platform.questions, QStringList{"Delete?|Ann, born 03/03/1990"});
        } else {
            QVERIFY(f.answer(command == "add" ? &MainWindow::addPerson : &MainWindow::editPerson,
                             [&](PersonDialog& d) {
                                 TypeName(d, name);
                                 if (command == "add") {
                                     f.p.platform.dateAnswers.push_back(QDate(1991, 3, 3));
                                     d.pickDate();
                                     f.p.platform.pictureAnswers.push_back(picture);
                                     d.choosePhoto();
                                     f.p.platform.confirmAnswers.push_back(replace);
                                 }
                                 d.accept();
                                 // Kept: the dialog stays open with the picture.
                                 QCOMPARE(d.isVisible(), command == "add" && !replace);
                             }));
            // Only a chosen picture asks, naming the person.
            const QStringList asked = f.p.platform.questions.filter(QStringLiteral("|"));
            QCOMPARE(asked.size(), command == "add" ? 1 : 0);
            if (command == "add")
                QVERIFY2(asked.first().contains("Ann") && !asked.first().contains("%1"), qPrintable(asked.first()));
            QCOMPARE(f.p.state.persons.count(), command == "add" && replace ? 4 : 3);
        }
        QVERIFY2(f.p.platform.errors.isEmpty(), qPrintable(f.p.platform.errors.join('\n')));
        QCOMPARE(f.photos(), photos);
        QVERIFY(TrashedFiles().isEmpty());
        f.undo();
        QCOMPARE(f.photoBytes(), before);
        QCOMPARE(f.photos(), (QStringList{"Ann.jpg:red", "Cid.jpg:green"}));
        QVERIFY(TrashedFiles().isEmpty());
    }

    // A record already in the list (the same date and name, letter case
    // aside) is refused in the window's language: the dialog stays open with
    // the input, and nothing is stored or can be undone. A person's own
    // record in other letters is no duplicate.
    void duplicateIsRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("person");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");  // empty: stored
        QTest::newRow("add") << "add" << 0 << "ann smith" << "ann smith, born 03/03/1990, is already in the list. Nothing was stored.";
        QTest::newRow("edit onto another")
            << "edit" << 1 << "ANN SMITH" << "ANN SMITH, born 03/03/1990, is already in the list. Nothing was stored.";
        QTest::newRow("own record, other letters") << "edit" << 0 << "ANN SMITH" << QString();
    }
    void duplicateIsRefused()
    {
        QFETCH(QString, command);
        QFETCH(int, person);
        QFETCH(QString, name);
        QFETCH(QString, error);
        Family f(programFolder(), "03031990Ann Smith\n03031990Bob\n", QDate(2026, 3, 3), {{"Ann Smith", Qt::red}});
        f.showDayPage();
        f.p.state.view.selectedPerson = person;
        f.p.state.texts.persons.duplicate = "%1, born %2, is already in the list. Nothing was stored.";
        const QStringList lines = f.p.state.persons.lines();
        QStringList seen;
        QVERIFY(f.answer(command == "add" ? &MainWindow::addPerson : &MainWindow::editPerson, [&](PersonDialog& d) {
            TypeName(d, name);
            f.p.platform.dateAnswers.push_back(QDate(1990, 3, 3));
            d.pickDate();
            d.accept();
            seen << QString::number(d.isVisible()) << Child<QLineEdit>(d, "Edit1")->text()
                 << Child<QLineEdit>(d, "ViewDate1")->text();
        }));
        if (error.isEmpty()) {
            QVERIFY(f.p.platform.errors.isEmpty());
            QCOMPARE(f.p.state.persons.lines(), (QStringList{"03031990ANN SMITH", "03031990Bob"}));
            return;
        }
        QCOMPARE(seen, (QStringList{"1", name, "03/03/1990"}));
        QCOMPARE(f.p.platform.errors, QStringList{error});
        QCOMPARE(f.p.state.persons.lines(), lines);
        QCOMPARE(f.photos(), QStringList{"Ann Smith.jpg:red"});
        QVERIFY(!f.p.mainWindow->personHistory().stack().canUndo());
    }

    // On a long Day page the changed person is current and its row scrolled
    // into view: after Add and Edit the person itself, after Delete the next
    // person, or the one before when it was the last.
    void currentPersonAfterEachChange()
    {
        QByteArray file;
        for (int i = 0; i < 40; ++i)
            file += QString("03031990P%1\n").arg(i, 2, 10, QChar('0')).toUtf8();
        Family f(programFolder(), file, QDate(2026, 3, 3));
        f.p.mainWindow->resize(700, 400);
        f.showDayPage();
        QCOMPARE(f.p.state.view.visibleCount, 40);
        QVERIFY(f.p.mainWindow->scrollBox()->verticalScrollBar()->maximum() > 0);

        f.p.state.view.selectedPerson = 30;
        QVERIFY(f.answer(&MainWindow::editPerson, [&](PersonDialog& d) {
            TypeName(d, "P30x");
            d.accept();
        }));
        QCOMPARE(f.current(), QString("03031990P30x"));
        QVERIFY(f.currentRowShows());

        f.p.platform.confirmAnswers.push_back(true);
        f.p.mainWindow->deletePerson();
        QCOMPARE(f.current(), QString("03031990P31"));
        QVERIFY(f.currentRowShows());

        f.p.state.view.selectedPerson = 38;  // the last
        f.p.platform.confirmAnswers.push_back(true);
        f.p.mainWindow->deletePerson();
        QCOMPARE(f.current(), QString("03031990P38"));
        QVERIFY(f.currentRowShows());

        f.p.mainWindow->scrollBox()->verticalScrollBar()->setValue(0);
        QVERIFY(f.answer(&MainWindow::addPerson, [&](PersonDialog& d) {
            TypeName(d, "P35a");
            f.p.platform.dateAnswers.push_back(QDate(1990, 3, 3));
            d.pickDate();
            d.accept();
        }));
        QCOMPARE(f.current(), QString("03031990P35a"));
        QVERIFY(f.currentRowShows());

        // Undo of the add: the person after it.
        f.undo();
        QCOMPARE(f.current(), QString("03031990P36"));
        QVERIFY(f.currentRowShows());
    }

    // A name that holds a "/" never names a file: the dialog says so and
    // stores nothing, and nothing outside the photo folder is touched.
    void unsafeNamesTouchNothingOutsideThePhotoFolder()
    {
        Family f(programFolder(), "03031990../almarin\n03041990Ann\n", QDate(2026, 3, 3), {{"Ann", Qt::red}});
        const QString bait = f.home.path() + "/Almarin/almarin.jpg";  // what "../almarin" would name
        Family::WritePicture(bait, Qt::green, "JPEG");
        const QByteArray baitBytes = ReadAll(bait);
        f.showDayPage();
        const QString picture = png(Qt::blue, "chosen.png");

        // A photograph for the unsafe name.
        QCOMPARE(f.p.state.persons.at(0), QString("03031990../almarin"));
        bool open = false;
        QVERIFY(f.answer(&MainWindow::editPerson, [&](PersonDialog& d) {
            f.p.platform.pictureAnswers.push_back(picture);
            d.choosePhoto();
            d.accept();
            open = d.isVisible();
        }));
        QVERIFY(open);
        QCOMPARE(f.p.platform.errors.size(), 1);
        QVERIFY(f.p.platform.errors[0].contains("../almarin"));

        // Renaming Ann, who has a photograph, to an unsafe name.
        f.p.state.view.selectedPerson = 1;
        QVERIFY(f.answer(&MainWindow::editPerson, [&](PersonDialog& d) {
            TypeName(d, "../almarin");
            d.accept();
            open = d.isVisible();
        }));
        QVERIFY(open);
        QCOMPARE(f.p.platform.errors.size(), 2);
        QVERIFY(f.p.platform.errors[1].contains(f.photoFolder() + "/Ann.jpg"));

        // Deleting the unsafe name deletes the record only.
        f.p.state.view.selectedPerson = 0;
        f.p.platform.confirmAnswers.push_back(true);
        f.p.mainWindow->deletePerson();

        QCOMPARE(f.p.state.persons.lines(), QStringList{"03041990Ann"});
        QCOMPARE(f.photos(), QStringList{"Ann.jpg:red"});
        QCOMPARE(ReadAll(bait), baitBytes);
    }

    // The photograph is written before any record changes: when it cannot be
    // (a folder stands where the file belongs), the dialog stays open with the
    // file and the reason, and no record changes: the renamed person would sort
    // elsewhere, so a second OK on a changed list would hit another person.
    // Once the way is free, OK stores the change.
    void failedPhotographWriteStoresNothing()
    {
        Family f(programFolder(), "03031990Ann\n03031990Bob\n03031990Cid\n", QDate(2026, 3, 3),
                 {{"Ann", Qt::red}, {"Cid", Qt::green}});
        QVERIFY(QDir().mkpath(f.photoFolder() + "/Zed.jpg"));
        f.showDayPage();
        f.p.state.view.selectedPerson = 1;
        const QString picture = png(Qt::blue, "chosen.png");
        QStringList afterEachOK;
        QVERIFY(f.answer(&MainWindow::editPerson, [&](PersonDialog& d) {
            TypeName(d, "Zed");
            f.p.platform.pictureAnswers.push_back(picture);
            d.choosePhoto();
            for (int i = 0; i < 2; ++i) {
                d.accept();
                afterEachOK << QString::number(d.isVisible()) + " " + f.p.state.persons.lines().join(',');
            }
            QDir().rmdir(f.photoFolder() + "/Zed.jpg");
            d.accept();
            afterEachOK << QString::number(d.isVisible()) + " " + f.p.state.persons.lines().join(',');
        }));
        QCOMPARE(afterEachOK, (QStringList{"1 03031990Ann,03031990Bob,03031990Cid",
                                           "1 03031990Ann,03031990Bob,03031990Cid",
                                           "0 03031990Ann,03031990Cid,03031990Zed"}));
        QCOMPARE(f.p.platform.errors.size(), 2);
        QVERIFY(f.p.platform.errors[0].contains(f.photoFolder() + "/Zed.jpg"));
        QVERIFY(f.p.platform.errors[0].contains("Reason: "));
        QCOMPARE(f.photos(), (QStringList{"Ann.jpg:red", "Cid.jpg:green", "Zed.jpg:blue"}));
    }

    // A chosen picture that cannot be read is named in the message and
    // changes nothing: the shown photograph and the flag stay.
    void unreadablePictureChangesNothing()
    {
        Family f(programFolder(), "03031990Ann\n", QDate(2026, 3, 3), {{"Ann", Qt::red}});
        f.showDayPage();
        const QString broken = m_pictures.filePath("broken.jpg");
        WriteFile(broken, "not a picture at all");
        QStringList seen;
        QVERIFY(f.answer(&MainWindow::editPerson, [&](PersonDialog& d) {
            f.p.platform.pictureAnswers.push_back(broken);
            d.choosePhoto();
            seen << Colour(d.picture()) << QString::number(f.p.mainWindow->windowState().personDialog.photoChosen)
                 << QString::number(Child<QLabel>(d, "ImageFoto1")->isVisible());
            d.accept();
        }));
        QCOMPARE(seen, (QStringList{"red", "0", "1"}));
        QCOMPARE(f.p.platform.errors.size(), 1);
        QVERIFY(f.p.platform.errors[0].contains(broken));
        QCOMPARE(f.photos(), QStringList{"Ann.jpg:red"});
        QVERIFY(!f.p.mainWindow->windowState().personDialog.personStored);
    }

    // A person file edited in a Latin-1 editor: its name reads sensibly, and
    // at the close every byte is written back, also after other persons were
    // added and deleted and its photograph was changed.
    void latin1PersonFileSurvivesByteForByte()
    {
        const QByteArray file = "03031990Ann\n03031990M\xE9nard\n03031990Zo\xEB\n";
        Family f(programFolder(), file, QDate(2026, 3, 3));
        f.showDayPage();
        QCOMPARE(DayRowText(PageInputsOf(f.p.state, nullptr), 1), QString::fromUtf8("03/03/1990   Ménard"));

        const QString picture = png(Qt::blue, "chosen.png");
        f.p.state.view.selectedPerson = 1;
        QVERIFY(f.answer(&MainWindow::editPerson, [&](PersonDialog& d) {
            f.p.platform.pictureAnswers.push_back(picture);
            d.choosePhoto();
            d.accept();
        }));
        QCOMPARE(f.photos(), QStringList{QString::fromUtf8("Ménard.jpg:blue")});
        QVERIFY(f.answer(&MainWindow::addPerson, [&](PersonDialog& d) {
            TypeName(d, "Bob");
            d.accept();
        }));
        f.p.state.view.selectedPerson = f.p.state.persons.lines().indexOf("03032026Bob");
        f.p.platform.confirmAnswers.push_back(true);
        f.p.mainWindow->deletePerson();
        QCOMPARE(f.p.platform.questions.last(), QString("Delete?|Bob, born 03/03/2026"));
        f.p.mainWindow->close();
        QCOMPARE(ReadAll(f.personFile()), file);
    }

    // Settings saved from the dialog leave the lines the program does not own
    // as they were, byte for byte.
    void settingsSaveKeepsForeignBytes()
    {
        QTemporaryDir home;
        const QByteArray mine = "; Notizen f\xFCr sp\xE4ter\n[MINE]\nK\xF6ln=\xFF\xFE\n";
        WriteFile(home.path() + "/Almarin/almarin.ini", mine + "[COMMON]\nTYPELIST=0\n");
        Program p;
        p.start(home.path(), programFolder());
        QVERIFY(p.settingsDialog->writeSettingsFile());
        const QByteArray saved = ReadAll(home.path() + "/Almarin/almarin.ini");
        QVERIFY2(saved.startsWith(mine + "[COMMON]\nTYPELIST=0\n"), saved.constData());
    }
};

ALMARIN_TEST_MAIN(TestPersons, QApplication)
#include "test_persons.moc"
