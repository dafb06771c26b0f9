/*
 * Keeps every scripted answer and every record of the test hooks in one process-wide State,
 * reached through state(). Tests queue answers with the Answer and When calls. The platform
 * layer's Take calls then pop those answers first-in first-out and log what was shown, and its
 * Record calls append to logs that tests read back. Each Take call and each message box first
 * passes through CountDialog, so a limit set by LimitDialogs counts dialogs of every kind
 * together. Reset replaces the whole State but keeps the enabled flag.
 */
#include "platform/TestHooks.h"

#include "platform/PrintJob.h"

#include <deque>
#include <utility>

namespace platform {

namespace {

// Answers are deques because they are queued at the back and taken from the front; logs are
// vectors appended in the order things were shown. An empty dialogLimit means no limit, and
// dialogs counts the shows since LimitDialogs or Reset.
struct State {
    bool enabled = false;
    std::deque<TestHooks::ModalAnswer> modalAnswers;
    std::vector<std::string> modalLog;
    std::deque<bool> pageSetupAnswers;
    int pageSetupDialogs = 0;
    std::deque<std::optional<TestHooks::PrintAnswer>> printAnswers;
    int printDialogs = 0;
    std::function<void()> printDialogHandler;
    std::vector<std::string> proposedPdfFiles;
    std::vector<std::vector<std::string>> printedJobs;
    std::deque<std::optional<std::string>> saveAnswers;
    std::vector<std::string> saveDialogs;
    std::vector<std::string> saveDialogFilters;
    std::vector<std::string> messageBoxes;
    std::function<void()> messageBoxHandler;
    std::deque<bool> questionAnswers;
    std::vector<std::string> questions;
    int beeps = 0;
    std::string clipboard;
    std::vector<std::string> openedDocuments;
    bool refuseNextOpen = false;
    int cancelKeystrokes = 0;
    int quitRequests = 0;
    std::optional<int> exitCode;
    std::optional<std::size_t> dialogLimit;
    std::size_t dialogs = 0;
};

// A function-local static, so the State is built on first use by whichever hook runs first,
// whatever order static objects in other files are initialized in.
State& state()
{
    static State s;
    return s;
}

// Counts only while a limit is set. With a limit of 2, the third dialog raises dialogs to 3, which
// is more than 2, so it throws before that dialog is logged or answered.
void CountDialog(const std::string& dialog)
{
    State& s = state();
    if (s.dialogLimit && ++s.dialogs > *s.dialogLimit)
        throw TestRunaway{dialog};
}

} // namespace

// Restarts the count, so the limit covers only the dialogs shown from this call on.
void TestHooks::LimitDialogs(std::size_t count)
{
    state().dialogLimit = count;
    state().dialogs = 0;
}

void TestHooks::Enable() { state().enabled = true; }
bool TestHooks::Enabled() { return state().enabled; }

// The enabled flag is carried over so that a reset never switches the hooks off. Assigning a fresh
// State also drops both handlers and any dialog limit.
void TestHooks::Reset()
{
    const bool enabled = state().enabled;
    state() = State{};
    state().enabled = enabled;
    PrintJob::ForgetPdfFolder();
}

void TestHooks::AnswerNextModal(ModalAnswer answer) { state().modalAnswers.push_back(std::move(answer)); }
std::size_t TestHooks::PendingModalAnswers() { return state().modalAnswers.size(); }
const std::vector<std::string>& TestHooks::ModalLog() { return state().modalLog; }

void TestHooks::AnswerNextPageSetup(bool confirm) { state().pageSetupAnswers.push_back(confirm); }
int TestHooks::PageSetupDialogs() { return state().pageSetupDialogs; }

void TestHooks::AnswerNextPrint(std::optional<PrintAnswer> answer) { state().printAnswers.push_back(answer); }
void TestHooks::WhenPrintDialog(std::function<void()> handler) { state().printDialogHandler = std::move(handler); }
int TestHooks::PrintDialogs() { return state().printDialogs; }
const std::vector<std::string>& TestHooks::ProposedPdfFiles() { return state().proposedPdfFiles; }
const std::vector<std::vector<std::string>>& TestHooks::PrintedJobs() { return state().printedJobs; }
void TestHooks::AnswerNextSave(std::optional<std::string> path) { state().saveAnswers.push_back(std::move(path)); }
const std::vector<std::string>& TestHooks::SaveDialogs() { return state().saveDialogs; }
const std::vector<std::string>& TestHooks::SaveDialogFilters() { return state().saveDialogFilters; }

// The handler runs after the dialog is counted and its proposed file logged, but before the queue
// is read, so a handler can still queue the answer for this same dialog.
std::optional<TestHooks::PrintAnswer> TestHooks::TakePrintAnswer(const std::string& proposedPdfFile)
{
    CountDialog("print");
    ++state().printDialogs;
    state().proposedPdfFiles.push_back(proposedPdfFile);
    if (state().printDialogHandler)
        state().printDialogHandler();
    if (state().printAnswers.empty())
        return std::nullopt;
    auto answer = state().printAnswers.front();
    state().printAnswers.pop_front();
    return answer;
}

void TestHooks::RecordPrintedJob(std::vector<std::string> log) { state().printedJobs.push_back(std::move(log)); }

// The default name and the filter are logged as a pair, at the same index in SaveDialogs and
// SaveDialogFilters.
std::optional<std::string> TestHooks::TakeSaveAnswer(const std::string& defaultName, const std::string& filter)
{
    CountDialog("save");
    state().saveDialogs.push_back(defaultName);
    state().saveDialogFilters.push_back(filter);
    if (state().saveAnswers.empty())
        return std::nullopt;
    auto answer = state().saveAnswers.front();
    state().saveAnswers.pop_front();
    return answer;
}

const std::vector<std::string>& TestHooks::MessageBoxes() { return state().messageBoxes; }
int TestHooks::Beeps() { return state().beeps; }
const std::string& TestHooks::ClipboardText() { return state().clipboard; }
const std::vector<std::string>& TestHooks::OpenedDocuments() { return state().openedDocuments; }
int TestHooks::QuitRequests() { return state().quitRequests; }
std::optional<int> TestHooks::ExitCode() { return state().exitCode; }

// The answer is moved out to the caller, which runs it on the window; nullopt leaves the
// default-button behaviour to the caller.
std::optional<TestHooks::ModalAnswer> TestHooks::TakeModalAnswer(const std::string& title)
{
    CountDialog(title);
    state().modalLog.push_back(title);
    if (state().modalAnswers.empty())
        return std::nullopt;
    ModalAnswer answer = std::move(state().modalAnswers.front());
    state().modalAnswers.pop_front();
    return answer;
}

std::optional<bool> TestHooks::TakePageSetupAnswer()
{
    CountDialog("page setup");
    ++state().pageSetupDialogs;
    if (state().pageSetupAnswers.empty())
        return std::nullopt;
    const bool answer = state().pageSetupAnswers.front();
    state().pageSetupAnswers.pop_front();
    return answer;
}

// A message box takes no answer; the handler runs only after the text is logged.
void TestHooks::RecordMessageBox(const std::string& text)
{
    CountDialog(text);
    state().messageBoxes.push_back(text);
    if (state().messageBoxHandler)
        state().messageBoxHandler();
}

void TestHooks::WhenMessageBox(std::function<void()> handler) { state().messageBoxHandler = std::move(handler); }

void TestHooks::AnswerNextQuestion(bool confirm) { state().questionAnswers.push_back(confirm); }
const std::vector<std::string>& TestHooks::Questions() { return state().questions; }

// Returns a plain bool rather than an optional: an empty queue gives false, the declined answer.
bool TestHooks::TakeQuestionAnswer(const std::string& text)
{
    CountDialog(text);
    state().questions.push_back(text);
    if (state().questionAnswers.empty())
        return false;
    const bool answer = state().questionAnswers.front();
    state().questionAnswers.pop_front();
    return answer;
}
void TestHooks::RecordBeep() { ++state().beeps; }
void TestHooks::RecordClipboard(const std::string& text) { state().clipboard = text; }
void TestHooks::RefuseNextOpen() { state().refuseNextOpen = true; }
void TestHooks::TypeCancelKeystroke() { ++state().cancelKeystrokes; }
int TestHooks::CancelKeystrokes() { return state().cancelKeystrokes; }

// The refusal is one-shot and is cleared on use. Two RefuseNextOpen calls still refuse only the
// next open, and a refused path is never added to OpenedDocuments.
bool TestHooks::RecordOpenedDocument(const std::string& path)
{
    if (state().refuseNextOpen) {
        state().refuseNextOpen = false;
        return false;
    }
    state().openedDocuments.push_back(path);
    return true;
}
void TestHooks::RecordQuitRequest() { ++state().quitRequests; }
void TestHooks::RecordExit(int code) { state().exitCode = code; }

} // namespace platform
