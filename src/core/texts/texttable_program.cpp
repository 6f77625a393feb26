// The texts the windows add in the text table: messages, person changes,
// Find and the preview, the holiday dialog's title and the font styles.

#include "texttablebuilder.h"

namespace almarin::texttable {

namespace {

// The keys of the texts the windows add, in the section [PROGRAM].
const struct {
    // The name of the text under [PROGRAM].
    const char* key;
    // The member of Texts::Program that AddGroup fills; its default comes from a default-built
    // Program. The array position links the key to this field.
    QString Texts::Program::*field;
} ProgramKeys[] = {
    {"PICKEROK", &Texts::Program::pickerOK},
    {"PICKERCANCEL", &Texts::Program::pickerCancel},
    {"PERSONCAPTION", &Texts::Program::personCaption},
    {"PERSONNAME", &Texts::Program::personName},
    {"PERSONBIRTH", &Texts::Program::personBirth},
    {"PERSONNOPHOTO", &Texts::Program::personNoPhoto},
    {"PERSONNOYEAR", &Texts::Program::personNoYear},
    {"EDITUNDO", &Texts::Program::editUndo},
    {"EDITUNDOHINT", &Texts::Program::editUndoHint},
    {"EDITREDO", &Texts::Program::editRedo},
    {"FILTERPNG", &Texts::Program::filterPng},
    {"FILTERJPEG", &Texts::Program::filterJpeg},
    {"FILTERPDF", &Texts::Program::filterPdf},
    {"EDITREDOHINT", &Texts::Program::editRedoHint},
    {"EDITCUT", &Texts::Program::editCut},
    {"EDITCUTHINT", &Texts::Program::editCutHint},
    {"EDITCOPY", &Texts::Program::editCopy},
    {"EDITCOPYHINT", &Texts::Program::editCopyHint},
    {"EDITPASTE", &Texts::Program::editPaste},
    {"EDITPASTEHINT", &Texts::Program::editPasteHint},
    {"EDITSELECTALL", &Texts::Program::editSelectAll},
    {"EDITSELECTALLHINT", &Texts::Program::editSelectAllHint},
    {"ABOUTCAPTION", &Texts::Program::aboutCaption},
    {"ABOUTAUTHOR", &Texts::Program::aboutAuthor},
    {"ABOUTVERSION", &Texts::Program::aboutVersion},
    {"FILTERPICTURES", &Texts::Program::pictures},
    {"FILTERALLFILES", &Texts::Program::allFiles},
    {"QUITUNSAVED", &Texts::Program::quitUnsaved},
    {"NOPRINTER", &Texts::Program::noPrinter},
    {"STARTPROBLEMS", &Texts::Program::startProblems},
    {"NOTCREATED", &Texts::Program::notCreated},
    {"READFAILED", &Texts::Program::notRead},
    {"SETTINGSNOTREAD", &Texts::Program::settingsNotRead},
    {"HOLIDAYSNOTREAD", &Texts::Program::holidaysNotRead},
    {"BACKGROUNDNOTREAD", &Texts::Program::backgroundNotRead},
    {"PAGEYEAR", &Texts::Program::pageYear},
    {"PAGEMONTH", &Texts::Program::pageMonth},
    {"PAGEDAY", &Texts::Program::pageDay},
    {"LANGFILENOTREAD", &Texts::Program::languageNotRead},
    {"LANGLISTNOTREAD", &Texts::Program::languageListNotRead},
    {"FILETOOLARGE", &Texts::Program::tooLarge},
    {"TOOMANYLINES", &Texts::Program::tooManyLines},
    {"PERSONSKEPT", &Texts::Program::personsKept},
    {"PERSONSNOTWRITTEN", &Texts::Program::personsNotWritten},
    {"SETTINGSNOTWRITTEN", &Texts::Program::settingsNotWritten},
    {"HOLIDAYSNOTWRITTEN", &Texts::Program::holidaysNotWritten},
    {"LANGNOTKEPT", &Texts::Program::languageNotKept},
    {"PICTURENOTREAD", &Texts::Program::pictureNotRead},
    {"PHOTONOTWRITTEN", &Texts::Program::photoNotWritten},
    {"PHOTONOTWRITTENTO", &Texts::Program::photoNotWrittenTo},
    {"NOTHINGSTORED", &Texts::Program::nothingStored},
    {"PHOTONOTRENAMED", &Texts::Program::photoNotRenamed},
    {"OLDPHOTOKEPT", &Texts::Program::oldPhotoKept},
    {"PHOTONOTDELETED", &Texts::Program::photoNotDeleted},
    {"IMPORTFAILED", &Texts::Program::importFailed},
    {"NOTPICTURENAME", &Texts::Program::notPictureName},
    {"PAGETOOLARGE", &Texts::Program::pageTooLarge},
    {"PAGENOTSAVED", &Texts::Program::pageNotSaved},
    {"PAGENOTPRINTED", &Texts::Program::pageNotPrinted},
    {"CALENDARNOTSAVED", &Texts::Program::calendarNotSaved},
    {"CALENDARNOTPRINTED", &Texts::Program::calendarNotPrinted},
};

// The keys of the person changes' texts.
const struct {
    // The name of the text under [PROGRAM], the section active when this group is added.
    const char* key;
    // The member of Texts::Persons that receives the text.
    QString Texts::Persons::*field;
} PersonsKeys[] = {
    {"DELETEPERSON", &Texts::Persons::deletePerson},
    {"DELETEPHOTO", &Texts::Persons::deletePhoto},
    {"DUPLICATE", &Texts::Persons::duplicate},
    {"PHOTOSHARED", &Texts::Persons::photoShared},
};

// The keys of the find dialog's and the preview's texts.
const struct {
    // The name of the text under [PROGRAM].
    const char* key;
    // The member of Texts::PageTools that receives the text.
    QString Texts::PageTools::*field;
} PageToolKeys[] = {
    {"FINDNOTFOUND", &Texts::PageTools::notFound}, {"PREVIEWFIT", &Texts::PageTools::zoomFit},
    {"PREVIEWZOOMIN", &Texts::PageTools::zoomIn},     {"PREVIEWZOOMOUT", &Texts::PageTools::zoomOut},
    {"PREVIEW100", &Texts::PageTools::zoomActual},
};

} // namespace

// Adds three key groups, the holiday dialog's title and the font style boxes, all under [PROGRAM].
// A key repeated across the three tables would name two rows with the same section and key.
void AddProgramTexts(TableBuilder& t)
{
    const auto tune = TextWindow::Tune;

    // The texts the windows add: messages, person changes, Find and the
    // preview.
    t.section = QStringLiteral("[PROGRAM]");
    // Each AddGroup numbers its rows from 0 within its own table. The index values overlap between
    // groups, but each store looks the index up in its own key array, so the overlap does not
    // clash.
    AddGroup<Texts::Program, &Texts::program, ProgramKeys>(t);
    AddGroup<Texts::Persons, &Texts::persons, PersonsKeys>(t);
    AddGroup<Texts::PageTools, &Texts::pageTools, PageToolKeys>(t);
    // A window-title row of the holiday dialog; it has no objects, because the target is the
    // window.
    t.add(QStringLiteral("HOLIDAYCAPTION"), QStringLiteral("Holiday"), TextTarget::WindowTitle, TextWindow::Holiday);
    // The settings dialog's three style boxes of each font.
    const struct { const char* key; const char* text; int box; } styles[] = {
        {"FONTBOLD", "Bold", 0}, {"FONTITALIC", "Italic", 1}, {"FONTUNDER", "Under", 2}};
    // Builds five object names for each style, "CheckGroup<slot>_<box>"; e.g. FONTITALIC with box
    // 1 gives CheckGroup1_1 to CheckGroup5_1.
    for (const auto& style : styles) {
        QStringList boxes;
        for (int slot = 1; slot <= 5; ++slot)
            boxes << QStringLiteral("CheckGroup%1_%2").arg(slot).arg(style.box);
        // One Caption row in the settings window sets the same style text on all five boxes.
        t.add(QLatin1String(style.key), QLatin1String(style.text), TextTarget::Caption, tune, boxes);
    }
}

} // namespace almarin::texttable
