// Debian's stockfish as an independent perft oracle, driven through pipes.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "board/types.h"

class CStockfish {
public:
    static constexpr const char* kRuta = "/usr/games/stockfish";
    static bool Existe() { return access(kRuta, X_OK) == 0; }

    CStockfish() {
        // A dead child must fail the comparison, not kill the test process.
        signal(SIGPIPE, SIG_IGN);
        int entrada[2], salida[2];
        if (pipe(entrada) != 0 || pipe(salida) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(entrada[0], 0);
            dup2(salida[1], 1);
            close(entrada[0]);
            close(entrada[1]);
            close(salida[0]);
            close(salida[1]);
            execl(kRuta, kRuta, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(entrada[0]);
        close(salida[1]);
        a_ = fdopen(entrada[1], "w");
        de_ = fdopen(salida[0], "r");
    }

    ~CStockfish() {
        if (a_) {
            fputs("quit\n", a_);
            fclose(a_);
        }
        if (de_) fclose(de_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }

    // From now on positions are Chess960 ones and castling is the king
    // taking its rook, in the FEN read and the moves written alike.
    void Chess960() {
        if (!a_) return;
        fputs("setoption name UCI_Chess960 value true\n", a_);
        fflush(a_);
    }

    // The per-move counts of "go perft" and its total; false when the child
    // did not answer.
    bool Perft(const std::string& fen, int profundidad, std::map<std::string, u64>& division, u64& total) {
        division.clear();
        if (!a_ || !de_) return false;
        fprintf(a_, "position fen %s\ngo perft %d\n", fen.c_str(), profundidad);
        fflush(a_);
        char linea[512];
        while (fgets(linea, sizeof linea, de_)) {
            unsigned long long n;
            char jugada[16];
            if (sscanf(linea, "Nodes searched: %llu", &n) == 1) {
                total = n;
                return true;
            }
            if (sscanf(linea, "%15[a-h1-8qrbn]: %llu", jugada, &n) == 2 && strlen(jugada) >= 4) division[jugada] = n;
        }
        return false;
    }

private:
    pid_t pid_ = -1;
    FILE* a_ = nullptr;
    FILE* de_ = nullptr;
};
