// Start-up of the shipped program to its first painted frame, against an empty Qt Widgets window
// started the same way, in turns, in one private X server; and the resident memory of each then.
//
// The X server keeps its screen in a file that the benchmark maps, so the first frame is seen
// the moment its pixels land, without asking the server anything. A frame is complete once the
// screen has not changed for a while; its time is that of the last change.

#include "privatexserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace
{

constexpr int kWidth = 1100;
constexpr int kHeight = 720;
constexpr int kRowStep = 4; // every fourth row is watched
constexpr int kLaunches = 11;
constexpr auto kSettled = std::chrono::milliseconds(300);
constexpr auto kGiveUp = std::chrono::seconds(10);

using Clock = std::chrono::steady_clock;

// The screen of the X server as it writes it to its file: a header, then the rows of pixels.
class Screen
{
public:
    explicit Screen(const QString &file)
    {
        const int fd = open(file.toLocal8Bit().constData(), O_RDONLY);
        struct stat info {
        };
        if (fd < 0 || fstat(fd, &info) != 0) {
            return;
        }
        size_ = std::size_t(info.st_size);
        map_ = mmap(nullptr, size_, PROT_READ, MAP_SHARED, fd, 0);
        close(fd);
        if (map_ == MAP_FAILED) {
            map_ = nullptr;
            return;
        }
        pixels_ = static_cast<const unsigned char *>(map_) + size_ - kRowBytes * kHeight;
    }
    ~Screen()
    {
        if (map_ != nullptr) {
            munmap(map_, size_);
        }
    }
    Screen(const Screen &) = delete;
    Screen &operator=(const Screen &) = delete;

    bool isValid() const { return pixels_ != nullptr; }

    std::vector<unsigned char> watchedRows() const
    {
        std::vector<unsigned char> rows;
        rows.reserve(kRowBytes * (kHeight / kRowStep));
        for (int y = 0; y < kHeight; y += kRowStep) {
            const unsigned char *row = pixels_ + std::size_t(y) * kRowBytes;
            rows.insert(rows.end(), row, row + kRowBytes);
        }
        return rows;
    }

private:
    static constexpr std::size_t kRowBytes = kWidth * 4;
    void *map_ = nullptr;
    std::size_t size_ = 0;
    const unsigned char *pixels_ = nullptr;
};

struct Launch {
    double firstFrameMs = -1;
    double rssMb = 0; // when the first frame was complete
};

double statusMb(pid_t pid, const char *field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::stod(line.substr(std::strlen(field))) / 1024;
        }
    }
    return 0;
}

std::vector<char *> environmentFor(const QString &display, std::vector<std::string> &storage)
{
    storage.clear();
    for (char **e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0) {
            storage.push_back(entry);
        }
    }
    storage.push_back("DISPLAY=" + display.toStdString());
    storage.push_back("QT_QPA_PLATFORM=xcb");
    std::vector<char *> env;
    for (std::string &entry : storage) {
        env.push_back(entry.data());
    }
    env.push_back(nullptr);
    return env;
}

Launch launch(const Screen &screen, const std::string &program, const QString &display)
{
    const std::vector<unsigned char> empty = screen.watchedRows();
    std::vector<std::string> storage;
    std::vector<char *> env = environmentFor(display, storage);
    std::string name = program;
    char *argv[] = {name.data(), nullptr};

    Launch result;
    pid_t pid = -1;
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, env.data()) != 0) {
        return result;
    }
    std::vector<unsigned char> last = empty;
    Clock::time_point lastChange{};
    bool changed = false;
    for (;;) {
        const Clock::time_point now = Clock::now();
        std::vector<unsigned char> rows = screen.watchedRows();
        if (rows != last) {
            last = std::move(rows);
            lastChange = now;
            changed = true;
            result.rssMb = statusMb(pid, "VmRSS:");
        } else if (changed && now - lastChange > kSettled) {
            break;
        }
        if (now - start > kGiveUp) {
            changed = false;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    if (changed) {
        result.firstFrameMs = std::chrono::duration<double, std::milli>(lastChange - start).count();
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // The next launch starts from the empty screen again.
    const Clock::time_point closed = Clock::now();
    while (screen.watchedRows() != empty && Clock::now() - closed < std::chrono::seconds(2)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir screenDir;
    const QString size = QStringLiteral("%1x%2x24").arg(kWidth).arg(kHeight);
    // A black root, so that nothing but the programs' own frames changes the screen.
    PrivateXServer server(size, {"-br", "-fbdir", screenDir.path()});
    Screen screen(QDir(screenDir.path()).filePath("Xvfb_screen0"));
    if (!server.isRunning() || !screen.isValid()) {
        std::fprintf(stderr, "the private X server with a screen file could not be started\n");
        return 1;
    }
    const std::string programs[2] = {EMPTY_WINDOW_PATH, HIREI_PATH};
    std::vector<double> frame[2], rss[2];
    for (int i = 0; i < kLaunches; ++i) {
        // In turns, each one first every other time, so that neither always runs on warm caches.
        for (int k = 0; k < 2; ++k) {
            const int which = (i + k) % 2;
            const Launch l = launch(screen, programs[which], server.display());
            if (l.firstFrameMs < 0) {
                std::fprintf(stderr, "%s painted no frame\n", programs[which].c_str());
                return 1;
            }
            frame[which].push_back(l.firstFrameMs);
            rss[which].push_back(l.rssMb);
        }
    }
    std::printf("Start-up to the first painted frame in a private X server, median of %d "
                "launches each, in turns\n\n",
                kLaunches);
    std::printf("%-28s %14s %10s %16s\n", "", "first frame", "min", "resident at it");
    const char *names[2] = {"empty Qt Widgets window", "hirei"};
    for (int which = 0; which < 2; ++which) {
        std::printf("%-28s %11.1f ms %7.1f ms %13.1f MB\n", names[which], median(frame[which]),
                    *std::min_element(frame[which].begin(), frame[which].end()),
                    median(rss[which]));
    }
    std::printf("%-28s %14.3f %10s %13.1f MB   goal <= 1.2 and <= 10 MB\n", "hirei / empty",
                median(frame[1]) / median(frame[0]), "", median(rss[1]) - median(rss[0]));
    return 0;
}
