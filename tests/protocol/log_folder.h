// A scratch working folder for the tests of what writes to the log file,
// whose name is a relative path: the test runs inside the folder and reads
// back what was written. A folder standing where the log file would be makes
// the file impossible to open. The folder and all in it go when the test ends.
#pragma once
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "protocol/output.h"

class CarpetaDeLog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(mkdtemp(dir_), nullptr);
        ASSERT_NE(getcwd(old_, sizeof old_), nullptr);
        ASSERT_EQ(chdir(dir_), 0);
    }

    void TearDown() override {
        std::remove(kLogFile);
        rmdir(kLogFile);
        EXPECT_EQ(chdir(old_), 0);
        rmdir(dir_);
    }

    // Until the blocker goes, the log file cannot be opened.
    void BloqueaElLog() { ASSERT_EQ(mkdir(kLogFile, 0700), 0); }
    void DesbloqueaElLog() { ASSERT_EQ(rmdir(kLogFile), 0); }

    std::string LeeLog() const {
        std::string text;
        if (FILE* f = std::fopen(kLogFile, "r")) {
            char buf[4096];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
            std::fclose(f);
        }
        return text;
    }

private:
    char dir_[32] = "/tmp/varnak-log-XXXXXX";
    char old_[4096];
};
