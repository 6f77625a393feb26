#pragma once
// Makes a step of the file layer's writes and removals fail for the length of
// a scope, the way a full disk or a folder the user may not change would.

#include "core/files/fileresult.h"

#include <QString>

#include <functional>
#include <utility>

namespace almarin::test {

class FileStepFault {
public:
    // `rule` gives the system error for a step of a file (0: the step goes on).
    using Rule = std::function<int(FileStep step, const QString& path)>;
    explicit FileStepFault(Rule rule)
    {
        Current() = std::move(rule);
        SetFileStepHook(&Call);
    }
    // Fails every `step` with `code`.
    FileStepFault(FileStep step, int code)
        : FileStepFault([step, code](FileStep s, const QString&) { return s == step ? code : 0; })
    {
    }
    ~FileStepFault()
    {
        SetFileStepHook(nullptr);
        Current() = {};
    }
    FileStepFault(const FileStepFault&) = delete;
    FileStepFault& operator=(const FileStepFault&) = delete;

private:
    static Rule& Current()
    {
        static Rule rule;
        return rule;
    }
    static int Call(FileStep step, const QString& path) { return Current() ? Current()(step, path) : 0; }
};

} // namespace almarin::test
