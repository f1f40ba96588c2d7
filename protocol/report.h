// The search's reports and answer as UCI lines, and the input it hears while
// it runs.
#pragma once
#include "search/listener.h"

class CInputReader;

class CUciListener : public CSearchListener {
public:
    explicit CUciListener(CInputReader& input) : input_(input) {}
    // "info depth D seldepth S score cp|mate N nodes N nps N hashfull H time T pv M1 M2 ...":
    // the fields up to "pv" in the order GUIs and runners read them, and the
    // variation last, since a reader takes the rest of the line as the variation.
    void Report(const CSearchReport& r) override;
    void BestMove(const char* move) override;
    Heard Poll() override;
    Heard Wait() override;

private:
    CInputReader& input_;
};
