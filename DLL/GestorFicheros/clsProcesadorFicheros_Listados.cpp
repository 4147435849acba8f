/*
 * Sends collections of text lines to a file or to the printer, builds the report of formats for
 * both, and turns a data file into a listing. Files go through booCOL_FTX and printing through
 * booCOL_IMP; both take a collection with one text per line and stop at the first entry that is
 * not text. The reports are built in memory by booObtenerInforme or by the format itself and then
 * handed to one of those two. The printer object is shared state: a document stays open in it
 * until a call asks for it to be finished.
 */
#include "B_GENERALES.h"
#include "Carpetas.h"
#include "CodePage.h"
#include "FicheroEntero.h"
#include "Texto.h"
#include "clsProcesadorFicheros.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace ZJ05_VOZIDO {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

// ---------------------------------------------------------------- Text files

bool clsProcesadorFicheros::booCOL_FTX(const QString& p_strFichero, const Coleccion& p_Datos,
                                       bool p_booSinSaltoL) const {
    const QString strTitulo = QStringLiteral("COL_FXT");
    // The whole text is made first: a line that is no text, or that holds a character the file's
    // code page cannot write as one byte (its line would not keep its length), leaves the file as
    // it was.
    QByteArray bytTexto;
    // Kept to recognise the last line, whose line ending may be left out.
    const int32_t lngLineas = p_Datos.Count();
    {
        qsizetype lngBytes = 0;
        for (const Variante& v : p_Datos)
            if (const QString* p = v.pTexto()) lngBytes += p->size() + 2;
        // Room for each line plus its CR LF, to avoid growing the buffer line by line: "AB" and
        // "CDE" give 4 + 5 = 9 bytes. It is only an estimate, so entries that are not text are not
        // counted here but refused in the loop below.
        bytTexto.reserve(lngBytes);
    }
    int32_t i = 0;
    for (const Variante& v : p_Datos) {
        ++i;
        QString strLinea;
        if (!booTextoDe(&v, strLinea)) {
            MostrarInformacion(strTitulo, ErrorEjecucion::strTIPOS + QStringLiteral(" (línea ") +
                                              QString::number(i) + u')');
            return false;
        }
        bool booExacto = true;
        // ASCII is its own byte in the file's code page: written straight into the text.
        const char16_t* pLetras = reinterpret_cast<const char16_t*>(strLinea.constData());
        const qsizetype lngLetras = strLinea.size();
        // An empty line passes this test as well and adds nothing but its line ending.
        if (std::all_of(pLetras, pLetras + lngLetras, [](char16_t c) { return c < 0x80; })) {
            const qsizetype lngAntes = bytTexto.size();
            bytTexto.resize(lngAntes + lngLetras);
            // Narrowing to one byte loses nothing, because each value was just found to be below
            // 0x80.
            std::copy(pLetras, pLetras + lngLetras, bytTexto.data() + lngAntes);
        } else {
            bytTexto += Plataforma::bytAAnsi(strLinea, &booExacto);
        }
        if (!booExacto) {
            MostrarInformacion(strTitulo, QStringLiteral("La línea ") + QString::number(i) +
                                              QStringLiteral(" tiene caracteres que el fichero '") +
                                              p_strFichero +
                                              QStringLiteral("' no puede guardar; no se ha escrito."));
            return false;
        }
        // With p_booSinSaltoL the lines "A" and "B" give A CR LF B; without it a CR LF follows B
        // too. An empty collection gives an empty file in both cases.
        if (!(p_booSinSaltoL && i == lngLineas)) bytTexto += "\r\n";
    }
    // Written beside the file, checked whole and put in its place. Records hold personal data: a
    // new file is the user's alone (an existing one keeps its mode).
    const QString strRuta = Plataforma::strRutaNativa(p_strFichero);
    Plataforma::FicheroEntero fichero(strRuta);
    if (!fichero.booAbrir(Plataforma::PermisosAlReemplazar(strRuta))) {
        MostrarInformacion(strTitulo, QStringLiteral("No se puede crear el fichero '") + p_strFichero +
                                          QStringLiteral("': ") + fichero.strCausa());
        return false;
    }
    // booTerminar is called only after the write succeeded, so a failed write never reaches the
    // step that puts the new file in place.
    if (!fichero.booEscribir(bytTexto) || !fichero.booTerminar()) {
        MostrarInformacion(strTitulo, ErrorEjecucion::strFICHERO_NO_LEIDO + QStringLiteral(" '") +
                                          p_strFichero + QStringLiteral("': ") + fichero.strCausa());
        return false;
    }
    return true;
}

bool clsProcesadorFicheros::booGenerarFichero(const QString& p_strFichero, const Coleccion& p_Datos) const {
    // Files made this way end with a line break after the last line.
    return booCOL_FTX(p_strFichero, p_Datos, false);
}

// ---------------------------------------------------------------- Printing

namespace {
constexpr int32_t lngPUNTOS_LISTADO = 8; // "Courier New" 8, the engine's listings
} // namespace

void clsProcesadorFicheros::EstablecerImpresora(const QString& p_strImpresora) {
    m_Impresora.EstablecerImpresora(p_strImpresora);
}

// Prints line by line, so a failure halfway leaves the earlier lines already handed to the printer
// object and the document unfinished. With p_booFinalizarImpreso false the document is not
// finished here, which lets several calls feed it before the last one closes it.
bool clsProcesadorFicheros::booCOL_IMP(const Coleccion& p_Datos, bool p_booFinalizarImpreso) {
    const QString strTitulo = QStringLiteral("COL_IMP");
    QString strError;
    for (const Variante& v : p_Datos) {
        QString strLinea;
        if (!booTextoDe(&v, strLinea)) {
            MostrarInformacion(strTitulo, ErrorEjecucion::strTIPOS);
            return false;
        }
        if (!m_Impresora.booImprimirLinea(strLinea, lngPUNTOS_LISTADO, strError)) {
            MostrarInformacion(strTitulo, strError);
            return false;
        }
    }
    if (p_booFinalizarImpreso && !m_Impresora.booFinalizarDocumento(strError)) {
        MostrarInformacion(strTitulo, strError);
        return false;
    }
    return true;
}

bool clsProcesadorFicheros::booGenerarImpreso(const Coleccion& p_Datos, bool p_booFinalizarImpreso) {
    return booCOL_IMP(p_Datos, p_booFinalizarImpreso);
}

// ---------------------------------------------------------------- Report of formats

bool clsProcesadorFicheros::booObtenerInforme(const QString& p_strFormato, Coleccion& p_Datos) const {
    // Both names are trimmed and put in upper case before they are compared, so " abc " finds
    // "ABC". A name that is empty or all blanks selects every format.
    const QString strNombre = T::UCase(T::Trim(p_strFormato));
    p_Datos.Vaciar();
    for (const Variante& v : m_colFormatos) {
        const ClsFormato* f = pObjetoComo<ClsFormato>(v);
        if (f == nullptr) {
            MostrarInformacion(QStringLiteral("Obtener informe"), ErrorEjecucion::strTIPOS);
            return false;
        }
        if (strNombre.isEmpty() || strNombre == T::UCase(T::Trim(f->strNombre()))) f->ObtenerInforme(p_Datos);
    }
    // A name that matches no format is not an error here: the result is true and p_Datos stays
    // empty.
    return true;
}

bool clsProcesadorFicheros::booFormato_A_Impresora(const QString& p_strFormato) {
    // The name is not trimmed for this test. A name made of blanks goes to the lower path, where
    // booObtenerInforme takes it as "all" and the formats come out in one single document.
    if (p_strFormato.isEmpty()) {
        // Each format is a document of its own; one that fails does not stop the others. They are
        // printed as they stand, not looked up by name: a format without one would mean "all" again.
        bool booRes = true;
        for (const Variante& v : m_colFormatos) {
            const ClsFormato* f = pObjetoComo<ClsFormato>(v);
            if (f == nullptr) {
                MostrarInformacion(QStringLiteral("Obtener informe"), ErrorEjecucion::strTIPOS);
                booRes = false;
                continue;
            }
            // A new collection for each format, so that no document repeats the lines of the one
            // before.
            Coleccion colLineas;
            f->ObtenerInforme(colLineas);
            if (!booGenerarImpreso(colLineas, true)) booRes = false;
        }
        return booRes;
    }
    Coleccion colLineas;
    const bool booInforme = booObtenerInforme(p_strFormato, colLineas);
    // Printed even when the report failed: the lines gathered up to that point still come out, and
    // the result is false. booFormato_A_Fichero differs, as it writes nothing after a failed
    // report.
    const bool booImpreso = booGenerarImpreso(colLineas, true);
    return booInforme && booImpreso;
}

bool clsProcesadorFicheros::booFormato_A_Fichero(const QString& p_strFormato,
                                                 const QString& p_strFichero) const {
    Coleccion colLineas;
    if (!booObtenerInforme(p_strFormato, colLineas)) return false;
    return booGenerarFichero(p_strFichero, colLineas);
}

// ---------------------------------------------------------------- Listing of a data file

void clsProcesadorFicheros::TratarFicheroDatos(const QString& p_strFichero, Coleccion& p_Contenedor) const {
    const QString strTitulo = QStringLiteral("Tratamiento Datos");
    // Emptied before the file is opened, so a file that cannot be read leaves an empty listing and
    // not the previous one.
    p_Contenedor.Vaciar();
    // Lives for the whole file and is handed to booSecuenciaRegistro with each record, so the
    // records have to be treated in file order.
    QString strEstado = QStringLiteral(" ");

    QFile fichero(Plataforma::strRutaNativa(p_strFichero));
    if (!fichero.open(QIODevice::ReadOnly)) {
        MostrarInformacion(strTitulo, (fichero.exists() ? ErrorEjecucion::strFICHERO_NO_LEIDO
                                                        : ErrorEjecucion::strFICHERO_NO_ENCONTRADO) +
                                          QStringLiteral(" '") + p_strFichero + u'\'');
        return;
    }
    const QByteArray bytTexto = fichero.readAll();
    // readAll gives back whatever it managed to read, so only the error state tells a broken read
    // from a short file.
    if (fichero.error() != QFileDevice::NoError) {
        MostrarInformacion(strTitulo,
                           ErrorEjecucion::strFICHERO_NO_LEIDO + QStringLiteral(" '") + p_strFichero + u'\'');
        return;
    }
    fichero.close();
    const QString strTexto = Plataforma::strDesdeAnsi(bytTexto);
    const QString strGuiones = T::String(100, u'-');

    qsizetype i = 0;
    const qsizetype n = strTexto.size();
    while (i < n) {
        // One line: ends at CR, CR LF or LF.
        qsizetype j = i;
        while (j < n && strTexto[j] != u'\r' && strTexto[j] != u'\n')
            ++j;
        const QString strLinea = strTexto.mid(i, j - i);
        // Moves past the line ending. In A CR LF B the line ends at j = 1 and the next starts at
        // 3; with a lone LF or CR it starts at 2. A last line without an ending has j = n, so i
        // becomes n + 1 and the loop stops.
        i = (j < n && strTexto[j] == u'\r' && j + 1 < n && strTexto[j + 1] == u'\n') ? j + 2 : j + 1;

        if (T::Trim(strLinea).isEmpty()) continue;
        // A new collection for each record, because it is placed in p_Contenedor itself. When the
        // listing ends early, the records already added remain there.
        auto colRegistro = Coleccion::Nueva();
        // A record that cannot be taken apart ends the listing.
        if (!booDescomponerRegistroDatos(strLinea, *colRegistro)) return;
        if (colRegistro->Count() == 0) continue;
        // The first item of the record, at position 1, serves as its title and as the value the
        // sequence check looks at.
        QString strPrimero;
        if (!booTextoDe(colRegistro->pItem(1), strPrimero)) {
            MostrarInformacion(strTitulo, ErrorEjecucion::strTIPOS);
            return;
        }
        // A record refused by the sequence check is left out and the listing goes on with the next
        // line.
        if (!booSecuenciaRegistro(strPrimero, strEstado)) continue;
        // Each listed record adds four entries: a rule, the title, a rule and the collection of
        // its fields. A reader of p_Contenedor must therefore expect texts and collections mixed.
        p_Contenedor.booAgregar(Variante(strGuiones));
        p_Contenedor.booAgregar(Variante(T::Space(4) + QStringLiteral("Formato: ") + strPrimero));
        p_Contenedor.booAgregar(Variante(strGuiones));
        p_Contenedor.booAgregar(Variante(colRegistro));
    }
}

} // namespace ZJ05_VOZIDO
