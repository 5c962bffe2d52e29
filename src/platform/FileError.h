#pragma once
// File failures as one error value: the three conflict codes the save and
// gift rules raise themselves, or the system's own errno.
#include <stdexcept>
#include <string>

namespace pq {

class FileError : public std::runtime_error {
public:
    enum Code : int {
        corruptFile = 259,   // a file that cannot be read as what it should be
        noPermission = 513,  // writing is not allowed in this run
        fileExists = 516,    // the file changed or appeared behind our back
    };

    FileError(Code code, const std::string& what) : std::runtime_error(what), code_(code), errno_(0) {}
    // A failure of the file system, with its errno.
    static FileError system(int error, const std::string& what);

    int code() const { return code_; }
    int systemError() const { return errno_; }

private:
    FileError(int code, int error, const std::string& what)
        : std::runtime_error(what), code_(code), errno_(error) {}
    int code_;
    int errno_;
};

}  // namespace pq
