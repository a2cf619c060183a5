/*
 * Bakes the authored content into the game's assets and, on request, draws from or packages the
 * result. The bake runs first whichever subcommand is given; sheet, deliver and map then work from
 * the output folder that it filled. Errors that the bake collects come back in the outcome, are
 * printed and decide the exit status, while an exception skips what is left and ends in the
 * handler below main.
 */
#include "bake/Steps.h"
#include "bake/core/Baker.h"
#include "bake/map/MapPicture.h"
#include "bake/sheet/ContactSheet.h"
#include "bake/steps/Delivery.h"
#include "base/Files.h"
#include "base/Format.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <thread>

using namespace Valdrenne;

int main(int argc, char** argv) try {
    Bake::Folders folders{.Content = "content", .Out = Files::AssetsFolder()};
    int workers = static_cast<int>(std::thread::hardware_concurrency());
    CLI::App app("Turns the content into the game's assets.");
    app.add_option("--content", folders.Content, "The authored content")->capture_default_str();
    app.add_option("--out", folders.Out, "Where the assets go")->capture_default_str();
    app.add_option("--jobs", workers, "How many jobs run at once")->check(CLI::PositiveNumber);

    Bake::SheetRequest request;
    // Receives the file argument of sheet or of map.
    std::filesystem::path picture;
    CLI::App* sheet = app.add_subcommand("sheet", "Bakes, then draws a model or clip to a contact sheet");
    sheet->add_option("key", request.Subject, "A template, a clip, or the start of several keys and *")->required();
    sheet->add_option("file", picture, "The PNG file to write")->required();
    sheet->add_option("--clip", request.Clips, "A clip to play");
    sheet->add_option("--mount", request.Mounts, "OBJECT=KEY: a template to hang under an object");
    sheet->add_option("--times", request.Times, "The seconds of each clip to show")->delimiter(',');

    std::filesystem::path delivery;
    CLI::App* deliver = app.add_subcommand("deliver", "Bakes, then writes the scene bundles and the table store");
    deliver->add_option("folder", delivery, "Where they go")->required();

    std::string mapName;
    CLI::App* map = app.add_subcommand("map", "Bakes, then draws a map from above");
    map->add_option("name", mapName, "A map, such as Crypt01")->required();
    map->add_option("file", picture, "The PNG file to write")->required();
    // Returns from main on --help or a bad argument, before anything is baked. The options above
    // hold references to the locals, which are filled here.
    CLI11_PARSE(app, argc, argv);

    const Bake::Outcome outcome = Bake::BakeContent(folders, Bake::ContentSteps(), workers);
    for (const std::string& error : outcome.Errors) {
        std::cerr << "error: " << error << '\n';
    }
    std::cout << Format("Jobs run: {0}. Files removed: {1}.\n", outcome.JobsRun, outcome.FilesRemoved);
    // A subcommand converts to true when the command line named it. The sheet is drawn even after
    // bake errors.
    if (*sheet) {
        Bake::WriteContactSheet(request, folders.Out, picture);
    }
    // Delivery needs a bake without errors, so that an incomplete set of assets does not reach the
    // delivery folder.
    if (*deliver && outcome.Errors.empty()) {
        Bake::WriteSceneBundles(folders.Out, delivery);
        Bake::WriteTableStore(folders.Out, delivery);
    }
    if (*map) {
        Bake::WriteMapPlan(folders.Out, mapName, picture);
    }
    return outcome.Errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return EXIT_FAILURE;
}
