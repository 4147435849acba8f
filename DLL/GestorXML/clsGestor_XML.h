#pragma once
// The Internet submission file: a zip archive with one text file (CP1252, one tag a line, CR LF)
//
//   <ENVIO>
//   <RC> the control section: constants, FCREAC, HCREAC and the HASH of the data part </RC>
//   <R0> the header </R0>                          ┐
//   <RD NUMERO='n'>                                │
//   <DECLAR NAME='k'> <RI>…</RI> <RP> CMP elements </RP> </DECLAR>  (each declaration)
//   </RD>                                          │ the data part, sealed by the HASH
//   <DATOS>                                        │
//   <REG NAME='i'> <SUBREG ORDEN='j'>record</SUBREG>… </REG>  (each declaration)
//   </DATOS>  (no line end of its own)             ┘
//   </ENVIO>
//
// Which elements each section holds comes from the Internet format file (booCargarFormato).
// The HASH is the keyed seal digest of clsQvsMD5 (its configured key) over the bytes from "<R0>"
// to "</DATOS>". A plain copy of the text goes to strQVSNET, for the user alone.
//
//   clsGestor_XML xml;
//   xml.booCargarFormato(strPrn + "/F_XML.TXT");
//   for (each declaration) xml.AddDeclaracion(colMAC, colRegistros, false);
//   if (!xml.booGenerarFichero(strZip, colCabecera, false)) ... xml.strCodigoError() ("E1", "E2")
//
// Values and records are written as they stand (an "&" stays); one holding "<", ">", "'", a line
// break or a character the code page cannot hold would break the file, so it fails the file with
// a message instead.
#include "Coleccion.h"
#include "FicheroXML.h"
#include "clsCampo_XML.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ZJM05_GESMI {
class clsGestorMensajes;
}

namespace ZJM05_GESXML {

class clsGestor_XML {
public:
    using Reloj = std::function<QDateTime()>;

    clsGestor_XML();
    // Deletes the declarations file; errors ignored.
    ~clsGestor_XML();
    clsGestor_XML(const clsGestor_XML&) = delete;
    clsGestor_XML& operator=(const clsGestor_XML&) = delete;

    bool booDesarrollo() const { return m_booDesarrollo; }
    void booDesarrollo(bool b) { m_booDesarrollo = b; }
    int32_t lngMaxDeclaraciones() const { return m_lngMaxDeclaraciones; }
    void lngMaxDeclaraciones(int32_t l) { m_lngMaxDeclaraciones = l; }
    int32_t lngMaxTamaño() const { return m_lngMaxTamaño; }
    void lngMaxTamaño(int32_t l) { m_lngMaxTamaño = l; }
    const QString& strNomRegistroP() const { return m_strNomRegistroP; }
    void strNomRegistroP(const QString& s) { m_strNomRegistroP = s; }
    const QString& strCodigoError() const { return m_strCodigoError; }
    void strCodigoError(const QString& s) { m_strCodigoError = s; }
    const QString& strQVSNET() const { return m_strQVSNET; }
    void strQVSNET(const QString& s) { m_strQVSNET = s; }
    // Language of the messages that are this library's own ("E" Basque, anything else Spanish).
    const QString& strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& s) { m_strIdioma = s; }
    // The clock of FCREAC and HCREAC (the current local time by default).
    void fnReloj(Reloj r) { m_fnReloj = std::move(r); }
    // The module's message table (never owned): a full disk is told in the words of its message
    // 305 in strIdioma's language (the same words of its own without one).
    ZJM05_GESMI::clsGestorMensajes* m_GestorMensajes() const { return m_pMensajes; }
    void m_GestorMensajes(ZJM05_GESMI::clsGestorMensajes* p) { m_pMensajes = p; }

    // Reads the Internet format file into the sections; false after an error (the sections read
    // so far are kept).
    bool booCargarFormato(const QString& p_strNF);
    // Writes the declaration's DECLAR element (values "K_" + counter of p_Datos) to the
    // declarations file and keeps its record list (shared, not copied) until the file is made.
    void AddDeclaracion(const Plataforma::Coleccion& p_Datos,
                        std::shared_ptr<const Plataforma::Coleccion> p_colPDF, bool p_booPresentador);
    // Makes the archive at p_strFichero (written anew) with the header p_colDatos; true when it
    // was made and is within both limits. False leaves no file at p_strFichero, not even one that
    // was there before.
    bool booGenerarFichero(const QString& p_strFichero, const Plataforma::Coleccion& p_colDatos,
                           bool p_booPresentador);

    // The section of that name (nullptr when not loaded).
    const std::vector<clsCampo_XML>* pSeccion(const QString& p_strNombre) const;

private:
    void AgregarElementoFormato(std::vector<clsCampo_XML>& p_Seccion, const Plataforma::Coleccion& p_Partes);
    // Appends the section; p_booPlano: plain elements, else CMP elements.
    void EscribirSeccion(const QString& p_strSeccion, FicheroXML& p_Fichero,
                         const Plataforma::Coleccion* p_Datos, bool p_booPlano,
                         const QString& p_strHASH = QString());
    QString strValorElemento(const clsCampo_XML& p_Campo, const Plataforma::Coleccion* p_Datos,
                             const QString& p_strHASH, const QDateTime& p_dtmAhora);
    static QString strFormarLineaXML(const clsCampo_XML& p_Campo, const QString& p_strValor, bool p_booPlano);
    // Notes the first text that cannot be written as it stands.
    bool booAdmitido(const QString& p_strTexto, const QString& p_strDonde);
    // What booAdmitido accepts, without saying where: the file's every record is checked, and
    // the place is written only for one refused.
    static bool booTextoAdmisible(const QString& p_strTexto);
    bool booGenerar(const QString& p_strFichero, const Plataforma::Coleccion& p_colDatos,
                    bool p_booPresentador);
    bool booCrearFichero(const QString& p_strParteDatos, const QString& p_strFichero);
    bool booEuskera() const { return m_strIdioma == QLatin1String("E"); }
    // The words of a full disk, in the run's language.
    QString strDiscoLleno() const;
    TextoDiscoLleno fnDiscoLleno() const {
        return [this] { return strDiscoLleno(); };
    }
    void BorrarDeclaraciones();

    bool m_booDesarrollo = false;
    int32_t m_lngMaxDeclaraciones = 100;
    int32_t m_lngMaxTamaño = 10000;
    QString m_strNomRegistroP = QStringLiteral("RP");
    QString m_strCodigoError;
    QString m_strQVSNET;
    QString m_strIdioma;
    Reloj m_fnReloj;
    ZJM05_GESMI::clsGestorMensajes* m_pMensajes = nullptr;

    // Sections by name (upper case), their elements in file order.
    QHash<QString, std::vector<clsCampo_XML>> m_Secciones;
    std::vector<std::shared_ptr<const Plataforma::Coleccion>> m_colRegistros;
    QString m_strDeclaraciones;
    FicheroXML m_fDeclaraciones;
    // Why the file cannot be made (a value that would break it, a missing section).
    QString m_strNoValido;
    QStringList m_SeccionesAvisadas;
};

} // namespace ZJM05_GESXML
