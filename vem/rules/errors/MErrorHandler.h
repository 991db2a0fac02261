#pragma once

#include <cstdint>
#include <exception>
#include <string>

// The error reporter: adds where an error happened and what the program was doing,
// and raises it again (as vemkern::VemError) to the caller.
namespace MErrorHandler {

// Never returns: throws VemError(number, "VEMAPP." + moduleText + "." + procedureText,
// description + CR LF + source [+ CR LF + TAB + message]).
[[noreturn]] void RaiseError(int32_t number, const std::string& description, const std::string& moduleText,
                             const std::string& procedureText, const std::string& message);

// The error numbers given to failures that carry no number of their own.
inline constexpr int32_t kErrTypeMismatch = 13; // a code that should be a number is not
inline constexpr int32_t kErrInternal = 51;     // any other failure (out of memory, ...)

// Number and description of the exception being handled (VemError or any std::exception).
struct CaughtError {
    int32_t number;
    std::string description;
};
CaughtError Caught(std::exception_ptr error);

// The box for an error that no handler ended: title "VEMAPP", the number and the full
// description. The program goes on afterwards.
void ShowUnhandledError(const CaughtError& error);

// Runs an event handler; a failure that reaches this edge shows the unhandled-error box.
template <class Handler> void AtEventEdge(Handler&& handler) {
    try {
        handler();
    } catch (...) {
        ShowUnhandledError(Caught(std::current_exception()));
    }
}

} // namespace MErrorHandler

// The program's error vocabulary: module text, procedure text and message exactly as the
// procedures pass them (trailing blanks belong to the texts).
struct ErrorRow {
    const char* moduleText;
    const char* procedureText;
    const char* message;
};

namespace ErrorRows {
// frmZoeken
inline constexpr ErrorRow BepalenTreeEnListInfo{
    "frmZoeken.", "BepalenTreeEnListInfo ",
    "Er is een fout opgetreden bij het samenstellen van de treeview of de listview."};
inline constexpr ErrorRow Selecteer{
    "frmZoeken.", "Selecteer ",
    "Er is een fout opgetreden bij het toevoegen van de de nodes en of de listitems."};
inline constexpr ErrorRow VulTreeView{"frmZoeken.", "VulTreeView ",
                                      "Er is een fout opgetreden bij het vullen van de treeview"};
inline constexpr ErrorRow ZoekformActivate{"frmZoeken.", "Zoekform Activate",
                                           "Er is een fout opgetreden bij het vullen van de treeview"};
inline constexpr ErrorRow ZoekformInitialize{"frmZoeken.", "Zoekform Initialize",
                                             "Er is een fout opgetreden bij het vullen van de treeview"};
inline constexpr ErrorRow lstNiveau_MouseUp{"frmZoeken.", "lstNiveau_MouseUp",
                                            "Er is een fout opgetreden tijdens het mouse-up event."};
inline constexpr ErrorRow lvListView_Click{"frmZoeken.", "lvListView_Click",
                                           "Er is een fout opgetreden tijdens het listview click event."};
inline constexpr ErrorRow lvListView_ColumnClick{
    "frmZoeken.", "lvListView_ColumnClick",
    "Er is een fout opgetreden tijdens het listviewColumnclick event."};
inline constexpr ErrorRow lvListView_ItemClick{
    "frmZoeken.", "lvListView_ItemClick", "Er is een fout opgetreden tijdens het listviewItemclick event."};
inline constexpr ErrorRow VullenListView{"frmZoeken.", "VullenListView",
                                         "Er is een fout opgetreden tijdens het treeview nodeclick event."};
inline constexpr ErrorRow VullenFilterArray{
    "frmZoeken.", "VullenFilterArray",
    "Er is een fout opgetreden tijdens het vullen van de array m.b.t. de filter items."};
inline constexpr ErrorRow AddItemToListView{
    "frmZoeken.", "AddItemToListView",
    "Er is een fout opgetreden tijdens het toevoegen van een node aan de treeview."};
inline constexpr ErrorRow AddToListView{"frmZoeken.", "AddToListView",
                                        "Er is een fout opgetreden tijdens het vullen van de listview."};
// MDIVEM
inline constexpr ErrorRow MDIForm_Initialize{
    "MDIVEM.", "MDIForm_Initialize", "Er is een fout opgetreden tijdens het initialiseren van het MDIForm."};
inline constexpr ErrorRow MDIForm_Activate{
    "MDIVEM.", "MDIForm_Activate", "Er is een fout opgetreden tijdens het activeren van het MDIForm."};
inline constexpr ErrorRow MDIForm_Load{"MDIVEM.", "MDIForm_Load",
                                       "Er is een fout opgetreden tijdens het laden van het MDIForm."};
inline constexpr ErrorRow mnuAfkortingen_Click{
    "MDIVEM.", "mnuAfkortingen_Click",
    "Er is een fout opgetreden tijdens het tonen van het afkortingen bestand."};
inline constexpr ErrorRow mnuHelp_Click{"MDIVEM.", "mnuHelp_Click",
                                        "Er is een fout opgetreden tijdens het tonen van de help."};
inline constexpr ErrorRow mnuOpleidingVolgnummer_Click{
    "MDIVEM.", "mnuOpleidingVolgnummer_Click",
    "Er is een fout opgetreden tijdens het sorteren op opleidings en volgnummer."};
inline constexpr ErrorRow mnuRichtingNiveau_Click{
    "MDIVEM.", "mnuRichtingNiveau_Click",
    "Er is een fout opgetreden tijdens het sorteren op richting en niveau."};
inline constexpr ErrorRow mnuSelectieWissen_Click{
    "MDIVEM.", "mnuSelectieWissen_Click",
    "Er is een fout opgetreden tijdens het wissen van de voorgaande selectie."};
inline constexpr ErrorRow mnuOpslaanSelectie_Click{"MDIVEM.", "mnuOpslaanSelectie_Click",
                                                   "Er is een fout opgetreden tijdens opslaan."};
inline constexpr ErrorRow mnuOpslaanRecords_Click{"MDIVEM.", "mnuOpslaanRecords_Click",
                                                  "Er is een fout opgetreden tijdens opslaan."};
inline constexpr ErrorRow mnuToevoegenRecords_Click{
    "MDIVEM.", "mnuToevoegenRecords_Click",
    "Er is een fout opgetreden tijdens het toevoegen aan een bestaand bestand."};
inline constexpr ErrorRow mnuToevoegenSelectie_Click{"MDIVEM.", "mnuToevoegenSelectie_Click",
                                                     "Er is een fout opgetreden tijdens het opslaan."};
// frmOpeningsScherm (its module text has no full stop)
inline constexpr ErrorRow LabelItemActiesZoekscherm{
    "frmOpeningsScherm", "LabelItemActies ",
    "Er is een fout opgetreden bij het zichtbaarmaken of laden van het zoekscherm."};
// For a document item the message is this text, CR LF and the document's full path.
inline constexpr ErrorRow LabelItemActiesBestand{"frmOpeningsScherm", "LabelItemActies ",
                                                 "Er is een fout opgetreden bij openen van het bestand "};
inline constexpr ErrorRow imgAandachtspunt_MouseMove{
    "frmOpeningsScherm", "imgAandachtspunt_MouseMove ",
    "Er is een fout opgetreden tijdens het mousemove event van de aandachtspunten."};
inline constexpr ErrorRow lblItem_MouseMove{
    "frmOpeningsScherm", "lblItem_MouseMove ",
    "Er is een fout opgetreden tijdens het mousemove event van de labelitems."};
inline constexpr ErrorRow OpeningsschermLoad{
    "frmOpeningsScherm", "Form_Load ", "Er is een fout opgetreden tijdens het laden van het openingsscherm."};
inline constexpr ErrorRow OpeningsschermInitialize{
    "frmOpeningsScherm", "Form_Load ",
    "Er is een fout opgetreden tijdens het initialiseren van het openingsscherm."};
// The comparison with another edition
inline constexpr ErrorRow mnuVergelijken_Click{
    "MDIVEM.", "mnuVergelijken_Click",
    "Er is een fout opgetreden tijdens het vergelijken met een andere editie."};
inline constexpr ErrorRow cmdOpslaanVergelijking_Click{
    "frmVergelijken.", "cmdOpslaan_Click",
    "Er is een fout opgetreden tijdens het opslaan van de vergelijking."};
} // namespace ErrorRows

// Runs body; any failure it raises is reported through RaiseError with the row's texts
// (after cleanup has run), so it travels on to the caller.
template <class Body, class Cleanup> void WithErrorTrap(const ErrorRow& row, Body&& body, Cleanup&& cleanup) {
    try {
        body();
    } catch (...) {
        auto caught = MErrorHandler::Caught(std::current_exception());
        cleanup();
        MErrorHandler::RaiseError(caught.number, caught.description, row.moduleText, row.procedureText,
                                  row.message);
    }
}

template <class Body> void WithErrorTrap(const ErrorRow& row, Body&& body) {
    WithErrorTrap(row, std::forward<Body>(body), [] {});
}

namespace MErrorHandler {
// Logs a failure that a quiet trap ended (category vem.quiet, at debug level).
void NoteQuietEnd(const char* why, std::exception_ptr error);
} // namespace MErrorHandler

// A quiet trap: runs body, and a failure it raises ends there, without a message; the
// program goes on after the trap (a WaitCursor in the body puts the pointer back). `why`
// says why the failure may go no further; it is logged with the failure, for a developer
// who turns the category vem.quiet on.
template <class Body> void WithQuietTrap(const char* why, Body&& body) {
    try {
        body();
    } catch (...) {
        MErrorHandler::NoteQuietEnd(why, std::current_exception());
    }
}
