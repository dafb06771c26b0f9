#pragma once
// Seams for headless tests. When enabled (by TestEnvironment), nothing of the
// platform layer blocks or reaches outside the process: modal windows are
// answered by script, message boxes, beeps, the clipboard, "open with the
// default application" and the end of the program are recorded instead.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Window;

// Thrown in test mode where the real program would end the process, so a test
// can observe an ending without ending. Deliberately not a std::exception.
struct TestExit {
    int code = 0;
};

// Thrown in test mode by a dialog shown past the limit a test set
// (TestHooks::LimitDialogs): a show-again loop that runs away fails the test
// instead of hanging it. Not a std::exception either.
struct TestRunaway {
    std::string dialog;
};

class TestHooks {
public:
    static void Enable();
    static bool Enabled();
    // Forget every queued answer and every record, and the folder of the
    // last PDF file printed; tests call it in SetUp.
    static void Reset();

    // At most that many dialogs of any kind (modal windows, message boxes,
    // questions, print, save and page-setup dialogs) until the next Reset;
    // the next one throws TestRunaway.
    static void LimitDialogs(std::size_t count);

    // Modal windows are answered in the order they are shown. An answer gets
    // the window and acts on it (fills fields, presses a button); the modal
    // show returns once the answer has run. With no answer queued, the
    // window's default button is pressed, as the Return key would, and a
    // window without one is hidden.
    using ModalAnswer = std::function<void(Window&)>;
    static void AnswerNextModal(ModalAnswer answer);
    static std::size_t PendingModalAnswers();
    // Titles of the windows shown modally, in order.
    static const std::vector<std::string>& ModalLog();

    // The page-setup dialog answers true (confirmed) or false (cancelled).
    // Unanswered, it is cancelled.
    static void AnswerNextPageSetup(bool confirm);
    static int PageSetupDialogs();

    // The print dialog: an answer prints at that resolution and page range,
    // nothing (std::nullopt) cancels. Unanswered, it is cancelled. The pages
    // of each finished job are recorded as the log of a RecordingGraphics,
    // or, when pdfFile names a file, printed into that PDF file by the real
    // printer path (and not recorded).
    struct PrintAnswer {
        double resolution = 300;
        int firstPage = 1;
        int lastPage = 9999;
        std::string pdfFile = {};
    };
    static void AnswerNextPrint(std::optional<PrintAnswer> answer);
    // Runs as each print dialog is shown, before its answer is taken, where
    // the real dialog runs the event loop until it is answered; until the
    // next Reset.
    static void WhenPrintDialog(std::function<void()> handler);
    static int PrintDialogs();
    // The PDF file each print dialog proposed, in order; empty where the
    // dialog was left to propose its own.
    static const std::vector<std::string>& ProposedPdfFiles();
    static const std::vector<std::vector<std::string>>& PrintedJobs();

    // The save dialog answers a file path as typed, or nothing (cancelled).
    // Unanswered, it is cancelled. The default names it offered, and the
    // filters it showed, are recorded.
    static void AnswerNextSave(std::optional<std::string> path);
    static const std::vector<std::string>& SaveDialogs();
    static const std::vector<std::string>& SaveDialogFilters();

    // Texts of the message boxes shown, in order.
    static const std::vector<std::string>& MessageBoxes();
    // Runs as each message box is shown, where the real box runs the event
    // loop until it is answered; until the next Reset.
    static void WhenMessageBox(std::function<void()> handler);

    // A question (Confirm) answers true (confirmed) or false. Unanswered, it
    // is declined. Its texts are recorded in order.
    static void AnswerNextQuestion(bool confirm);
    static const std::vector<std::string>& Questions();

    static int Beeps();
    // The clipboard: the text last put on it, which is also what a paste
    // reads from it.
    static const std::string& ClipboardText();
    // Files handed to their default application, in order.
    static const std::vector<std::string>& OpenedDocuments();
    // The next file handed to its default application is refused, as when
    // no application opens it; it is not recorded.
    static void RefuseNextOpen();

    // The cancel keystroke of a long operation (CancelKeystroke), typed.
    static void TypeCancelKeystroke();
    static int CancelKeystrokes();

    static int QuitRequests();
    static std::optional<int> ExitCode();

    // Used by the platform layer itself.
    static std::optional<ModalAnswer> TakeModalAnswer(const std::string& title);
    static std::optional<bool> TakePageSetupAnswer();
    static std::optional<PrintAnswer> TakePrintAnswer(const std::string& proposedPdfFile);
    static void RecordPrintedJob(std::vector<std::string> log);
    static std::optional<std::string> TakeSaveAnswer(const std::string& defaultName, const std::string& filter);
    static void RecordMessageBox(const std::string& text);
    static bool TakeQuestionAnswer(const std::string& text);
    static void RecordBeep();
    static void RecordClipboard(const std::string& text);
    // False when the opening was to be refused.
    static bool RecordOpenedDocument(const std::string& path);
    static void RecordQuitRequest();
    static void RecordExit(int code);
};

} // namespace platform
