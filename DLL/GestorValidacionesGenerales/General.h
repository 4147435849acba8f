#pragma once
// The global helper class of the library: every member is static, so clients call them as
// plain functions (General::booStrVacio(...)) without creating an instance; an instance may be
// created too and holds nothing. Each member forwards to the routine of FuncionesBasicas of the
// same name (see there), except strOemToAnsi, strAnsiToOem, INI_intEscribirString and the
// window search; booBetween, booExisteClave and booDescomponerCadena have their own bodies.
#include "FuncionesBasicas.h"

namespace ZJ05_ZERARUVI40 {

class General {
public:
    static void Parar(int32_t p_lngMilliseconds);
    static QString strGetTempPath();
    static Plataforma::Variante strGetShortFileName(const QString& p_strFileName);
    static bool booStrVacio(const QString& p_strString);
    static QString strAddBS(const QString& p_strPath);
    static QString strAlinNumeroDer(const QString& p_strNumero, int16_t p_intLong,
                                    const QString& p_strCarRelleno = QStringLiteral("0"));
    static QString strAlinNumeroIzq(const QString& p_strNumero, int16_t p_intLong,
                                    const QString& p_strCarRelleno = QStringLiteral("0"));
    static QString strAlinCadenaIzq(const QString& p_strCadena, int16_t p_longitud,
                                    const QString& p_strCarRelleno = QStringLiteral(" "));
    static QString strAlinCadenaCen(const QString& p_strCadena, int16_t p_longitud,
                                    const QString& p_strCarRelleno = QStringLiteral(" "));
    static QString strAlinCadenaDer(const QString& p_strCadena, int16_t p_longitud,
                                    const QString& p_strCarRelleno = QStringLiteral(" "));
    static double dblMax(double p_dblNumero1, double p_dblNumero2);
    static double dblMin(double p_dblNumero1, double p_dblNumero2);
    static double dblRound(double p_dblNumero, int16_t p_intDecimales = 0);
    static double dblTruncar(double p_dblNumero, int16_t p_intDecimales = 0);
    static Plataforma::Moneda curRound(Plataforma::Moneda p_curNumero, int16_t p_intDecimales = 0);
    static bool booExisteFile(const QString& p_strFile);
    static int16_t INI_intLeerSeccion(const QString& p_strFichero, const QString& p_strSeccion,
                                      QStringList& p_strEntradas);
    static QString INI_strLeerString(const QString& p_strFichero, const QString& p_strSeccion,
                                     const QString& p_strEntrada, const QString& p_strDefecto);
    static int16_t INI_intEscribirString(const QString& p_strFichero, const QString& p_strSeccion,
                                         const QString& p_strEntrada, const QString& p_strValor);
    static int32_t intTrocear(const QString& p_strLinea, const QString& p_strSeparador,
                              QStringList& p_strDestino);
    static QString strGetWindowsDirectory();
    static QString strGetSystemDirectory();
    static int32_t lngBorrarColeccion(std::shared_ptr<Plataforma::Coleccion>& p_col);
    static int32_t lngClearColeccion(const std::shared_ptr<Plataforma::Coleccion>& p_col);
    static int32_t lngClearColeccion(Plataforma::Coleccion* p_col);
    static QString strOemToAnsi(const QString& p_strOEM);
    static QString strAnsiToOem(const QString& p_strANSI);
    static QString strGetComputerName();
    // Whether the process (the identifier a started program was given) has a top-level window,
    // and that window's handle or 0. Neither waits: a program that has not opened its main window
    // yet is not found. Only this program's own windows can be seen (WinApiGetWinHandle.h).
    static bool booIsAppRunning(int32_t p_hInstanceShell);
    static int32_t lngGetWinHandle(int32_t p_hInstanceShell);
    static QString strSustituirString(const QString& p_strDonde, const QString& p_strOrigen,
                                      const QString& p_strDestino, bool p_booCaseSensitive = true,
                                      int16_t p_intVeces = 1);
    // p_intInicio <= p_intValor <= p_intFinal.
    static bool booBetween(int16_t p_intValor, int16_t p_intInicio, int16_t p_intFinal);
    // True when the key is present (without regard to case) or there is no collection.
    static bool booExisteClave(const Plataforma::Coleccion* p_col, const QString& p_strClave);
    static bool booExisteClave(const std::shared_ptr<Plataforma::Coleccion>& p_col,
                               const QString& p_strClave);
    // Splits the text at each character equal to the one-character separator into p_Partes
    // (emptied first), each part trimmed, after turning the characters 0, 9, 10, 13 and 27 into
    // blanks. Empty parts are kept only when asked for, and never when the values are used as
    // keys. A part that cannot be added (a key already present) shows its error in a box titled
    // "Agregar Parte", goes on growing with the next characters, and makes the result false.
    static bool booDescomponerCadena(const QString& p_strCadena, Plataforma::Coleccion& p_Partes,
                                     const QString& p_strSeparador, bool p_booAgregarPartesVacias,
                                     bool p_booUtilizarValorComoClave);

private:
    static bool booAgregarParte(Plataforma::Coleccion& p_Partes, const QString& p_strParte,
                                bool p_booAgregarPartesVacias, bool p_booUtilizarValorComoClave);
};

} // namespace ZJ05_ZERARUVI40
