// The search's reports and answer as UCI lines.
#pragma once
#include "search/listener.h"

class CUciListener : public CSearchListener {
public:
    // *wakeFd: written to once the answer is out, so that the command loop,
    // waiting for input, also wakes for the end of the search.
    explicit CUciListener(const int* wakeFd) : wakeFd_(wakeFd) {}
    // "info depth D seldepth S [multipv I] score cp|mate N nodes N nps N hashfull H time T pv M1 M2 ...":
    // the fields up to "pv" in the order GUIs and runners read them, and the
    // variation last, since a reader takes the rest of the line as the variation.
    void Report(const CSearchReport& r) override;
    void BestMove(const char* move, const char* ponder) override;

private:
    const int* wakeFd_;
};
