#include "app/App.h"
#include "files/StandardStreams.h"

int main(int argc, char **argv)
{
    openStandardStreams();
    App app(argc, argv);
    return app.run();
}
