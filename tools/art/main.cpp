// paint_art FOLDER [FILTER]: paints the game's pictures into FOLDER/game_assets/, or only those whose file name
// contains FILTER.
#include "tools/art/Catalogue.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: paint_art FOLDER [FILTER]\n";
        return 2;
    }
    try {
        const std::string filter = argc > 2 ? argv[2] : "";
        art::Jobs jobs = art::catalogue();
        std::erase_if(jobs, [&](const art::Job& job) { return job.sheet->file.find(filter) == std::string::npos; });
        if (jobs.empty() && !filter.empty()) {
            std::cerr << "paint_art: no picture's name contains " << filter << '\n';
            return 1;
        }
        art::writeSheets(jobs, argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "paint_art: " << error.what() << '\n';
        return 1;
    }
}
