#include "app/Start.h"

#include "platform/Forms.h"

int main(int argc, char** argv)
{
    TQtApplication qt(argc, argv);
    return StarteProgramm();
}
