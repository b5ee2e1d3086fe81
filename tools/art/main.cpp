// paint_art FOLDER [FILTER]: paints the game's pictures into FOLDER/game_assets/, or only those whose file name
// contains FILTER.
// paint_art --contact-sheets FOLDER: lays out every fighter's animations, with their hit boxes, in FOLDER.
#include "tools/art/Catalogue.h"
#include "tools/art/fighters/ContactSheet.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: paint_art FOLDER [FILTER]\n       paint_art --contact-sheets FOLDER\n";
        return 2;
    }
    try {
        if (argc == 3 && argv[1] == std::string_view("--contact-sheets")) {
            art::fighters::writeContactSheets(argv[2]);
            return 0;
        }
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
