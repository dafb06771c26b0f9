#pragma once
// While alive, the drawing engine's crash reports are recorded here instead
// of going to the handler in place: the kind of error and the operation's
// context text.
#include "drawing/base/DrawingCrash.h"
#include "platform/RuntimeErrors.h"

#include <string>
#include <vector>

class CrashCapture {
public:
    struct Report {
        std::string kind;
        std::string where;
    };

    CrashCapture()
    {
        previous_ = DrawingCrash::SetHandler([this](const std::exception_ptr& err, const std::string& where) {
            reports_.push_back({platform::RuntimeErrorName(err), where});
        });
    }
    ~CrashCapture() { DrawingCrash::SetHandler(previous_); }
    CrashCapture(const CrashCapture&) = delete;
    CrashCapture& operator=(const CrashCapture&) = delete;

    const std::vector<Report>& Reports() const { return reports_; }
    // The context texts reported, in order.
    std::vector<std::string> Where() const
    {
        std::vector<std::string> where;
        for (const Report& r : reports_)
            where.push_back(r.where);
        return where;
    }
    void Clear() { reports_.clear(); }

private:
    DrawingCrash::Handler previous_;
    std::vector<Report> reports_;
};
