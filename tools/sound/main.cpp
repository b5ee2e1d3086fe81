// compose_sounds FOLDER: writes every sound of the game into the folder.
#include "tools/sound/Catalogue.h"
#include "tools/sound/audio/OggFile.h"

#include <future>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: compose_sounds FOLDER\n";
        return EXIT_FAILURE;
    }
    const std::filesystem::path folder = argv[1];
    // The jobs hold references to these entries, so the list must stay unchanged and outlive them.
    const std::vector<sound::Entry> entries = sound::catalogue();

    std::vector<std::future<void>> jobs;
    for (const sound::Entry& entry : entries)
        jobs.push_back(std::async(std::launch::async, [&] { sound::writeOgg(folder / entry.file, entry.record()); }));

    int status = EXIT_SUCCESS;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        try {
            // Waits for the job and throws again what it threw. Catching inside the loop lets one
            // sound fail, under its own name, while the others are still written.
            jobs[i].get();
        } catch (const std::exception& error) {
            std::cerr << entries[i].file << ": " << error.what() << '\n';
            status = EXIT_FAILURE;
        }
    }
    return status;
}
