// The reference for start-up: an empty Qt Widgets window of the program's size, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(1024, 687);
    window.show();
    return QApplication::exec();
}
