/*
 * Plays the same run twice, once on each renderer, and compares the pictures. Each run has a
 * process of its own and reports back through its exit status and the files in its folder.
 * comparePaths() goes on to the pictures only if both runs ended well, drew with the renderer
 * meant for them and agree in their lists and ends; otherwise it tells the first of these checks
 * that failed. comparePictures() needs nothing but the folder, so it can also be called alone on
 * pictures already taken.
 */
#include "tools/playtest/PathComparison.h"

#include "tools/playtest/Photographer.h"
#include "tools/playtest/ShotComparison.h"

#include <atomic>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace playtest {

namespace {

using platform::DrawingPath;

constexpr const char* RUN_END = "end.txt";
constexpr const char* DIFFERENCES_FOLDER = "differences";
/// Strokes each way, and seams, of a picture in its line; the rest are counted.
constexpr std::size_t TOLD_OF_EACH = 4;

// `name` is what the reports call the run. `folder` lies below the camera's folder, where both the
// run and the comparison look for it.
struct PathRun {
    const char* name;
    DrawingPath path;
    const char* folder;
};

constexpr PathRun SOFTWARE{"the software renderer", DrawingPath::Software, "software"};
constexpr PathRun OPENGL{"OpenGL", DrawingPath::Accelerated, "opengl"};

/// Starts the run in a process of its own, which leaves its pictures, their list and RUN_END in `folder`. Nothing
/// leaves that process but through `_exit`: unwound, it would go back into the comparison and compare as if it were the
/// parent.
pid_t photographApart(const BotOrders& orders, std::uint64_t seed, Camera camera) {
    // The parent gets the child's id, or -1 where the fork failed, which hasEndedWell() counts as
    // a failed run.
    const pid_t child = fork();
    if (child != 0)
        return child;
    // Failure until the run has come back without a breach, so that an exception on the way leaves
    // it standing.
    int status = EXIT_FAILURE;
    // Declared outside the `try`, so that the handlers can still write to it.
    std::ofstream end;
    // Where the folder could not be made, why goes to the standard error.
    const auto tell = [&](const char* why) { (end.is_open() ? end : std::cerr) << std::string(why) + '\n'; };
    try {
        std::filesystem::create_directories(camera.folder);
        end.open(camera.folder / RUN_END);
        const RunReport report = playRun(orders, seed, camera);
        const std::string result = !report.result ? "stalled" : report.result == RunResult::Won ? "won" : "lost";
        // comparePaths() compares this text of the two runs as a whole, so result, stages, frames
        // and state must all agree. std::hex comes after the frames, which stay decimal.
        end << "result=" << result << " stages=" << report.stagesWon << " frames=" << report.frames
            << " state=" << std::hex << report.hash << '\n'
            << report.breach;
        // The breach alone decides: a lost run without one still ends well.
        status = report.breach.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        tell(error.what());
    } catch (...) {
        tell("The run stopped on an error that says nothing of itself");
    }
    // `_exit` runs no destructors and flushes no streams, so without this the text could be lost.
    end.close();
    _exit(status);
}

bool hasEndedWell(pid_t child) {
    int status = -1;
    // The test for a positive id has to come first: waitpid() with -1 waits for whichever child
    // ends, and could take the other run's end for this one's. A child killed by a signal fails
    // WIFEXITED.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A file that cannot be opened gives an empty string, so a run that left no RUN_END is still
// reported, only without a reason.
std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// A picture's name, then its frame and the game's state.
std::pair<std::string, std::string> split(const std::string& line) {
    // "title 120 9f" gives "title" and "120 9f". Without a space the whole line is the name, since
    // substr() takes npos as the rest.
    const std::size_t space = line.find(' ');
    return {line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1)};
}

/// Of what one picture shows that the other does not, as "adds" or "loses" tells it, each part begun with a space.
std::string described(const char* verb, const Mismatch& mismatch) {
    std::ostringstream line;
    for (std::size_t index = 0; index < std::min(mismatch.strokes.size(), TOLD_OF_EACH); ++index) {
        const Stroke& stroke = mismatch.strokes[index];
        // A box's right and bottom lie one past its last pixel, hence the - 1: left 10 and right
        // 13 are told as 10-12.
        line << " " << verb << " a stroke of " << stroke.pixels << " pixels in x " << stroke.box.left << "-"
             << stroke.box.right - 1 << ", y " << stroke.box.top << "-" << stroke.box.bottom - 1
             << ", left over by up to " << stroke.worstLeftOver << ";";
    }
    // Of six strokes four are described and the line adds "2 more strokes".
    if (mismatch.strokes.size() > TOLD_OF_EACH)
        line << " " << verb << " " << mismatch.strokes.size() - TOLD_OF_EACH << " more strokes;";
    if (const auto& square = mismatch.worstSquare)
        line << " " << verb << " the square at x " << square->left << ", y " << square->top << ", left over by "
             << square->meanLeftOver << " on average;";
    return line.str();
}

std::string describe(const std::string& picture, const Comparison& comparison) {
    std::ostringstream line;
    line << picture << ":" << described("adds", comparison.adds) << described("loses", comparison.loses);
    const std::vector<Seam>& seams = comparison.seams;
    for (std::size_t index = 0; index < std::min(seams.size(), TOLD_OF_EACH); ++index) {
        const Seam& seam = seams[index];
        const char* lines = seam.isBetweenRows ? "rows" : "columns";
        const char* along = seam.isBetweenRows ? "x" : "y";
        line << " has a seam between " << lines << " " << seam.line << " and " << seam.line + seam.span << " along "
             << along << " " << seam.from << "-" << seam.to - 1 << ", a step of up to " << seam.worstStep
             << " where OpenGL's is " << seam.openglStep << ";";
    }
    if (seams.size() > TOLD_OF_EACH)
        line << " has " << seams.size() - TOLD_OF_EACH << " more seams;";
    if (const auto& square = comparison.softest)
        line << " loses detail in the square at x " << square->left << ", y " << square->top << ", by "
             << square->detailLost << " levels a pixel on average;";
    std::string told = line.str();
    // Each part ends in a semicolon, and this takes off the last one. With no parts it would take
    // the colon after the name, but comparePictures() asks only for comparisons that are not
    // empty.
    told.pop_back();
    return told;
}

} // namespace

// Whole lines are compared, so two pictures of the same name still differ if their frame or state
// does. For lists of three and two lines that begin alike it tells of a parting after 2 pictures,
// and that one run took no more. Empty when the lists are the same.
std::string divergenceOf(const std::vector<std::string>& software, const std::vector<std::string>& opengl) {
    const auto told = [](const PathRun& run, const std::vector<std::string>& lines, std::size_t index) {
        if (index >= lines.size())
            return std::string(run.name) + " took no more pictures";
        const auto [name, when] = split(lines[index]);
        return std::string(run.name) + " took " + name + " at frame and state " + when;
    };
    for (std::size_t index = 0; index < std::max(software.size(), opengl.size()); ++index)
        if (index >= software.size() || index >= opengl.size() || software[index] != opengl[index])
            return "The two runs went apart after " + std::to_string(index) +
                   " pictures: " + told(SOFTWARE, software, index) + ", but " + told(OPENGL, opengl, index);
    return "";
}

PathsReport comparePaths(const BotOrders& orders, std::uint64_t seed, const Camera& camera) {
    const auto folderOf = [&](const PathRun& run) { return camera.folder / run.folder; };
    const std::filesystem::path shown = camera.folder / DIFFERENCES_FOLDER;
    // What an earlier comparison left, so that no picture of another run is taken for one of this; nothing else.
    for (const std::filesystem::path& folder : {folderOf(SOFTWARE), folderOf(OPENGL), shown})
        std::filesystem::remove_all(folder);
    const auto cameraOn = [&](const PathRun& run) {
        return Camera{folderOf(run), camera.width, camera.height, run.path};
    };
    // Both are started before either is waited for, so the runs go on side by side.
    const pid_t software = photographApart(orders, seed, cameraOn(SOFTWARE));
    const pid_t opengl = photographApart(orders, seed, cameraOn(OPENGL));
    // Both are waited for even if the first has failed, so neither child is still writing when the
    // files are read.
    const bool softwareEnded = hasEndedWell(software);
    const bool openglEnded = hasEndedWell(opengl);

    PathsReport report;
    for (const auto& [run, hasEnded] : {std::pair(SOFTWARE, softwareEnded), std::pair(OPENGL, openglEnded)})
        if (!hasEnded)
            report.divergence +=
                std::string("The run on ") + run.name + " failed: " + textOf(folderOf(run) / RUN_END) + "\n";
    if (!report.divergence.empty())
        return report;

    // Where there is no OpenGL, SDL draws with its software renderer whatever it is asked for.
    for (const auto& [run, isSoftware] : {std::pair(SOFTWARE, true), std::pair(OPENGL, false)})
        if (const std::string renderer = textOf(folderOf(run) / RENDERER_NOTE);
            (renderer == "software") != isSoftware) {
            report.divergence = std::string("The run on ") + run.name + " drew with SDL's " + renderer + " renderer";
            return report;
        }

    // The lists go before the ends because they show where the runs first parted, while the ends
    // show only that they did.
    report.divergence = divergenceOf(linesOf(folderOf(SOFTWARE) / SHOT_LIST), linesOf(folderOf(OPENGL) / SHOT_LIST));
    const std::string softwareEnd = textOf(folderOf(SOFTWARE) / RUN_END);
    const std::string openglEnd = textOf(folderOf(OPENGL) / RUN_END);
    if (report.divergence.empty() && softwareEnd != openglEnd)
        report.divergence = "The two runs ended apart: " + softwareEnd + " on " + SOFTWARE.name + ", but " + openglEnd +
                            " on " + OPENGL.name;
    if (!report.divergence.empty())
        return report;
    return comparePictures(camera.folder);
}

PathsReport comparePictures(const std::filesystem::path& folder) {
    const auto folderOf = [&](const PathRun& run) { return folder / run.folder; };
    const std::filesystem::path shown = folder / DIFFERENCES_FOLDER;
    // The software run's list names the pictures in both folders, so the two lists should have
    // been found alike. An empty or absent list throws before the old differences are removed.
    const std::vector<std::string> softwareShots = linesOf(folderOf(SOFTWARE) / SHOT_LIST);
    if (softwareShots.empty())
        throw std::runtime_error("No pictures are listed in " + (folderOf(SOFTWARE) / SHOT_LIST).string());
    std::filesystem::remove_all(shown);
    std::filesystem::create_directories(shown);
    PathsReport report;
    // One place per picture, made before the threads start. A worker writes only to the index it
    // has drawn, so this needs no lock, and the lines keep the order of the pictures.
    std::vector<std::string> lines(softwareShots.size());
    std::atomic<std::size_t> next = 0;
    std::mutex failing;
    // An exception that left a thread's function would end the program, so it is kept here and
    // thrown again after the join. The worker that met it stops, while the others go on; of
    // several errors the last one stored is kept.
    std::exception_ptr failure;
    const auto compareSome = [&] {
        try {
            for (std::size_t index = next++; index < softwareShots.size(); index = next++) {
                const std::string picture = split(softwareShots[index]).first;
                const Shot drawn = Shot::read(folderOf(SOFTWARE) / (picture + ".png"));
                const Shot meant = Shot::read(folderOf(OPENGL) / (picture + ".png"));
                // OpenGL's picture is the measure: "adds" and "loses" tell what the software
                // renderer's shows beyond it or lacks.
                const Comparison comparison = compare(drawn, meant);
                if (comparison.isEmpty())
                    continue;
                lines[index] = describe(picture, comparison);
                showDifferences(drawn, comparison).write(shown / (picture + ".png"));
            }
        } catch (...) {
            const std::scoped_lock lock(failing);
            failure = std::current_exception();
        }
    };
    {
        // hardware_concurrency() may return 0, and then one worker has to do. The jthreads join at
        // the end of this block, so `failure` and `lines` can be read after it without the lock.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers)
            worker = std::jthread(compareSome);
    }
    if (failure)
        std::rethrow_exception(failure);
    // Counts the pictures compared, alike or not; the mismatches hold a line only for those that
    // differ.
    report.pictures = static_cast<int>(softwareShots.size());
    std::ranges::copy_if(lines, std::back_inserter(report.mismatches),
                         [](const std::string& line) { return !line.empty(); });
    return report;
}

} // namespace playtest
