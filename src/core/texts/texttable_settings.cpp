// The settings window's texts in the text table: its tabs, boxes, labels,
// lists and buttons.

#include "texttablebuilder.h"

namespace almarin::texttable {

// Adds the settings window's rows, all in [TUNE] except the dialog buttons. items numbers its keys
// from 1 without padding and gives each entry its 0-based position.
void AddSettingsTexts(TableBuilder& t)
{
    const auto tune = TextWindow::Tune;

    t.section = QStringLiteral("[TUNE]");
    // The settings window's title; this row has no object.
    t.add(QStringLiteral("CAPTION"), QStringLiteral("Preferences"), TextTarget::WindowTitle, tune);
    // Six tabs, TABSHEET1 to TABSHEET6, are bound to TabSheet1 to TabSheet6; the seventh tab is
    // added further down with the birthday options.
    const QStringList tabs = Words("Common|Ground|Font|Title|Foto|Holiday");
    for (int i = 0; i < tabs.size(); ++i)
        t.caption(tune, QStringLiteral("TABSHEET%1").arg(i + 1), tabs[i], QStringLiteral("TabSheet%1").arg(i + 1));
    t.caption(tune, QStringLiteral("BOXSTYLE"), QStringLiteral("Style Calendar"), QStringLiteral("BoxStyle1"));
    t.caption(tune, QStringLiteral("BOXLOCAL"), QStringLiteral("Local Calendar"), QStringLiteral("BoxLocal1"));
    // Four labels: LABELORIENT1 to LABELORIENT4 are bound to LabelOrient1 to LabelOrient4.
    const QStringList orient = Words("Orientation Page|Orientation Week|Horizontal Style|Vertical Style");
    for (int i = 0; i < orient.size(); ++i)
        t.caption(tune, QStringLiteral("LABELORIENT%1").arg(i + 1), orient[i], QStringLiteral("LabelOrient%1").arg(i + 1));
    t.caption(tune, QStringLiteral("LABELLOCAL1"), QStringLiteral("The first Day of the Week"), QStringLiteral("LabelLocal1"));
    // Keys TYPEPAGE1 and TYPEPAGE2 set entries 0 and 1 of TypeList1.
    t.items(tune, TextTarget::ListItem, QStringLiteral("TypeList1"), QStringLiteral("TYPEPAGE"), Words("Landscape|Book"));
    t.items(tune, TextTarget::ListItem, QStringLiteral("TypeWeek1"), QStringLiteral("TYPEWEEK"), Words("Horizontal|Vertical"));
    // The two adjacent literals join into one string before Words splits it; the first ends in
    // '|', so "circular" and "left and bottom" stay separate. This gives twelve entries,
    // HORZLINES1 to HORZLINES12, with no zero padding.
    t.items(tune, TextTarget::ListItem, QStringLiteral("HorzLines1"), QStringLiteral("HORZLINES"),
            Words("3 rows|2 rows|2 rows in the center|2 rows at the top|2 rows at the bottom|top and bottom|circular|"
                  "left and bottom|top and right|bottom and right|left and top|left and right"));
    // Twelve entries in the same way, VERTLINES1 to VERTLINES12, for VertLines1.
    t.items(tune, TextTarget::ListItem, QStringLiteral("VertLines1"), QStringLiteral("VERTLINES"),
            Words("3 rows|2 rows|2 rows in the center|2 rows at the left|2 rows at the right|left and right|circular|"
                  "left and bottom|top and right|bottom and right|left and top|top and bottom"));
    // Two entries, LOCALIZAT1 and LOCALIZAT2, for Localizat1.
    t.items(tune, TextTarget::ListItem, QStringLiteral("Localizat1"), QStringLiteral("LOCALIZAT"),
            Words("Monday (Europe)|Sanday (USA, Canada)"));
    t.caption(tune, QStringLiteral("GROUNDYEAR"), QStringLiteral("The Ground of the Calendar Year"), QStringLiteral("BoxGroundYear1"));
    t.caption(tune, QStringLiteral("GROUNDMONTH"), QStringLiteral("The Ground of the Calendar Month"), QStringLiteral("BoxGroundMonth1"));
    t.caption(tune, QStringLiteral("GROUNDDAY"), QStringLiteral("The Ground of the Calendar Day"), QStringLiteral("BoxGroundDay1"));
    // These MONTH01 to MONTH12 keys are under [TUNE], so they are separate from the [DATE] month
    // rows; the loop bound of 12 matches the twelve words.
    const QStringList months = Words("January|February|March|April|May|June|July|August|September|October|November|December");
    for (int i = 0; i < 12; ++i)
        t.caption(tune, QString::asprintf("MONTH%02d", i + 1), months[i], QStringLiteral("StaticText%1").arg(i + 1));
    t.caption(tune, QStringLiteral("COLLAG"), QStringLiteral("Collag"), QStringLiteral("CheckCollag1"));
    t.caption(tune, QStringLiteral("FONTYEAR"), QStringLiteral("Font Calendar Year"), QStringLiteral("BoxFontYear1"));
    t.caption(tune, QStringLiteral("FONTMONTH"), QStringLiteral("Font Calendar Month"), QStringLiteral("BoxFontMonth1"));
    t.caption(tune, QStringLiteral("FONTDAY"), QStringLiteral("Font Calendar Day"), QStringLiteral("BoxFontDay1"));
    t.caption(tune, QStringLiteral("FONTBIRTH"), QStringLiteral("Font Calendar Birthday"), QStringLiteral("BoxFontBirth1"));
    // One row sets the same text on five labels; LABELCOLOR below covers six labels.
    t.add(QStringLiteral("LABELFONT"), QStringLiteral("Font Name"), TextTarget::Caption, tune,
          {QStringLiteral("LabelFont1"), QStringLiteral("LabelFont2"), QStringLiteral("LabelFont3"),
           QStringLiteral("LabelFont4"), QStringLiteral("LabelFont5")});
    t.add(QStringLiteral("LABELCOLOR"), QStringLiteral("Font Color"), TextTarget::Caption, tune,
          {QStringLiteral("LabelColor1"), QStringLiteral("LabelColor2"), QStringLiteral("LabelColor3"),
           QStringLiteral("LabelColor4"), QStringLiteral("LabelColor5"), QStringLiteral("LabelColor6")});
    t.add(QStringLiteral("LABELSTYLE"), QStringLiteral("Font Style"), TextTarget::Caption, tune,
          {QStringLiteral("LabelStyle1"), QStringLiteral("LabelStyle2"), QStringLiteral("LabelStyle3"),
           QStringLiteral("LabelStyle4"), QStringLiteral("LabelStyle5")});
    t.caption(tune, QStringLiteral("WORKDAY"), QStringLiteral("Work Day"), QStringLiteral("StaticWorkDay1"));
    t.caption(tune, QStringLiteral("HOLLYDAY"), QStringLiteral("Holly Day"), QStringLiteral("StaticHollyDay1"));
    t.caption(tune, QStringLiteral("TITLETTL"), QStringLiteral("Title calendar"), QStringLiteral("TitleTtl1"));
    t.caption(tune, QStringLiteral("TITLEPOS"), QStringLiteral("Position title"), QStringLiteral("TitlePos1"));
    t.caption(tune, QStringLiteral("TITLETRNSP"), QStringLiteral("Transporency title"), QStringLiteral("TitleTrnsp1"));
    // TITLEINPUT1 to TITLEINPUT3 set radio entries 0 to 2 of TitleInput1.
    t.items(tune, TextTarget::RadioItem, QStringLiteral("TitleInput1"), QStringLiteral("TITLEINPUT"), Words("Show|Arbitrary|Not Show"));
    // FieldText sets the initial text of the TitleEdit1 field rather than a caption.
    t.add(QStringLiteral("TITLEEDIT"), QStringLiteral("Calendar"), TextTarget::FieldText, tune, {QStringLiteral("TitleEdit1")});
    t.caption(tune, QStringLiteral("LABELPOS1"), QStringLiteral("The horizontal position"), QStringLiteral("LabelPos1"));
    t.caption(tune, QStringLiteral("LABELPOS2"), QStringLiteral("The vertical position"), QStringLiteral("LabelPos2"));
    t.items(tune, TextTarget::ListItem, QStringLiteral("AlignHorz1"), QStringLiteral("ALIGNHORZ"), Words("Center|Left|Right"));
    t.items(tune, TextTarget::ListItem, QStringLiteral("AlignVert1"), QStringLiteral("ALIGNVERT"), Words("Center|Top|Bottom"));
    // The caption row above uses the key TITLETRNSP, and these radio entries use TITLETRNSP1 and
    // TITLETRNSP2 for the same object; INSERTFOTO below follows the same pattern.
    t.items(tune, TextTarget::RadioItem, QStringLiteral("TitleTrnsp1"), QStringLiteral("TITLETRNSP"),
            Words("not transporent|transporent"));
    t.caption(tune, QStringLiteral("INSERTFOTO"), QStringLiteral("Insert photos"), QStringLiteral("InsertFoto1"));
    t.items(tune, TextTarget::RadioItem, QStringLiteral("InsertFoto1"), QStringLiteral("INSERTFOTO"), Words("with foto|not foto"));
    t.caption(tune, QStringLiteral("HOLIDAYBOX"), QStringLiteral("Official Holidays"), QStringLiteral("HoliDayBox1"));
    // COLUMN1 to COLUMN3 set the headers of ListView1. The [TUNE] key COLUMN1 is also given to the
    // holiday dialog's Label1 in AddDateTexts, with the same default.
    t.items(tune, TextTarget::Column, QStringLiteral("ListView1"), QStringLiteral("COLUMN"), Words("Holiday|Month|Day"));
    // The tab of the birthday options.
    t.caption(tune, QStringLiteral("TABSHEET7"), QStringLiteral("Birthdays"), QStringLiteral("TabSheet7"));
    // The group box of the birthday tab, which is TabSheet7.
    t.caption(tune, QStringLiteral("BOXBIRTHDAYS"), QStringLiteral("Birthdays on the pages"), QStringLiteral("BoxBirthdays1"));
    t.caption(tune, QStringLiteral("AGEREACHED"),
              QStringLiteral("Show the age reached in the shown year, round ages in the highlight colour"),
              QStringLiteral("CheckAge1"));
    t.caption(tune, QStringLiteral("LEAPDAY"), QStringLiteral("Birthdays on 29 February in common years"),
              QStringLiteral("LeapDay1"));
    // The LEAPDAY caption and the radio entries LEAPDAY1 to LEAPDAY3 both target LeapDay1.
    t.items(tune, TextTarget::RadioItem, QStringLiteral("LeapDay1"), QStringLiteral("LEAPDAY"),
            Words("Not shown|On 28 February|On 1 March"));
    t.caption(tune, QStringLiteral("FULLCELLS"), QStringLiteral("End full cells with \"+N more\""),
              QStringLiteral("CheckMore1"));
    // The buttons are added under [BUTTON], and the section is then restored to [TUNE].
    t.dialogButtons(tune);
}

} // namespace almarin::texttable
