#include "window/unit1.h"

int main(int argc, char** argv)
{
    TApplication Application(argc, argv);
    RequireDerivedFormResource = true;
    Application.CreateForm(Form1);
    return Application.Run();
}
