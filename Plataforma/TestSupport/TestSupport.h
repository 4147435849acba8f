#pragma once
// Small helpers shared by the test executables.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

class QWidget;

namespace ZJTest {
// Bytes of a file, or an empty array when it cannot be read.
QByteArray LeerBytes(const QString& strRuta);
// Writes bytes to a file; false on failure.
bool EscribirBytes(const QString& strRuta, const QByteArray& bytes);
// The staged program folder of this build (build/stage).
QString CarpetaStage();

// Growth of a cost, measured in one test so that a loaded machine slows both runs alike (speed
// itself is measured in bench/): fn(n) and fn(10 n) are timed, and ten times the data may cost at
// most twenty times the time (a cost that grows with the square would cost a hundred).
::testing::AssertionResult CreceLinealmente(int n, const std::function<void(int)>& fn);

// An environment variable set (or, with a null value, unset) for the life of the object, then
// put back as it was.
class Entorno {
public:
    Entorno(const char* szNombre, const QByteArray& bytValor);
    ~Entorno();
    Entorno(const Entorno&) = delete;
    Entorno& operator=(const Entorno&) = delete;

private:
    const char* m_szNombre;
    bool m_booHabia;
    QByteArray m_bytAntes;
};

// While it lives, the calling thread obeys file permissions even as the superuser (its right to
// override them is set aside and given back at the end), so that a folder without write
// permission refuses the test as it refuses a clerk. Nothing changes for any other user.
class PermisosComoUsuario {
public:
    PermisosComoUsuario();
    ~PermisosComoUsuario();
    PermisosComoUsuario(const PermisosComoUsuario&) = delete;
    PermisosComoUsuario& operator=(const PermisosComoUsuario&) = delete;

private:
    bool m_booRestaurar = false;
    unsigned m_efectivos[2] = {0, 0};
};

// Whether a file can be created in the folder now (tried, and removed again).
bool booSePuedeEscribirEn(const QString& strCarpeta);

// The captions of the window that do not show whole at the size their controls have now, as
// "name index: text": shown labels (a wrapped one breaks at blanks only, so every word must fit
// its width and every line its height), option buttons, check boxes, frame titles and one-line
// command buttons; and the window's own title, which the window manager cuts when it is wider than
// the frame leaves it. Empty when every caption is whole.
QStringList TextosCortados(const QWidget& ventana);

} // namespace ZJTest
