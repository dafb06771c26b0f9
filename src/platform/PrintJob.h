#pragma once
// A print job: the print dialog, then pages drawn through a Graphics in the
// printer's device units.
#include <cstddef>
#include <memory>
#include <string>

namespace platform {

class Graphics;
class PageSetup;

class PrintJob {
public:
    // The longest name, in bytes, a proposed PDF file takes before its
    // extension: room to spare under the 255 bytes of the common disks.
    static constexpr std::size_t kLongestFileName = 200;

    // Shows the print dialog for the page setup; nullptr when cancelled. A
    // document's name titles the PDF file the dialog can print into, and
    // names the file it proposes there (ProposedPdfFile) unless a file name
    // of its own is given; without either, the dialog proposes its own.
    static std::unique_ptr<PrintJob> Open(const PageSetup& setup, const std::string& documentName = {},
                                          const std::string& fileName = {});
    // The PDF file proposed for a document: its name, with what a file name
    // cannot hold replaced, in the folder of the last PDF file printed, or
    // the Documents folder before any (made when missing, the home folder
    // when it cannot be): always a folder that exists.
    static std::string ProposedPdfFile(const std::string& documentName);
    // Forgets the folder of the last PDF file: tests start as a program that
    // has printed nothing.
    static void ForgetPdfFolder();
    // Finishes the job if Finish() was not called.
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // The first page's context; NextPage() on it starts the next page.
    Graphics& graphics();
    // Device units per inch across the page.
    double HorizontalResolution() const;
    // The printable area, in device units.
    double PageWidth() const;
    double PageHeight() const;
    // The page range the user asked for.
    int FirstPage() const;
    int LastPage() const;
    // Sends the pages to the printer.
    void Finish();

    struct Impl;

private:
    explicit PrintJob(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

} // namespace platform
