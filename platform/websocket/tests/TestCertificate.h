/*
 * Builds a throwaway certificate that signs itself and returns it with its private key as two PEM
 * strings. Make generates the key, fills in the certificate's fields and extensions, signs it, and
 * then passes both objects through ToPem, which collects a PEM writer's output in a memory BIO.
 */
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Platform::WebSocket::Testing {

// A self-signed certificate and its key, made in memory for one test server, so the
// TLS tests need no files. Its subject alternative names are the given ones
// ("IP:127.0.0.1", "DNS:localhost").
struct TestCertificate {
    std::string CertificatePem;
    std::string PrivateKeyPem;

    static TestCertificate Make(const std::string& subjectAltNames) {
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
        std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
        if (!key || !cert) throw std::runtime_error("no test certificate");
        // The version field counts from zero, so 2 means X.509 v3, the version that may carry
        // extensions.
        X509_set_version(cert.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
        // Validity starts an hour back, which leaves room for clocks that differ a little, and
        // ends a day from now.
        X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
        X509_set_pubkey(cert.get(), key.get());
        X509_NAME* name = X509_get_subject_name(cert.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("korvo test"), -1,
                                   -1, 0);
        // The issuer is a copy of the subject, so the common name has to be added first.
        X509_set_issuer_name(cert.get(), name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert.get(), cert.get(), nullptr, nullptr, 0);
        X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, subjectAltNames.c_str());
        X509_EXTENSION* basic = X509V3_EXT_conf_nid(nullptr, &context, NID_basic_constraints, "critical,CA:TRUE");
        if (!san || !basic) throw std::runtime_error("no test certificate extension");
        // X509_add_ext stores a copy, so both extensions are still ours to free.
        X509_add_ext(cert.get(), san, -1);
        X509_add_ext(cert.get(), basic, -1);
        X509_EXTENSION_free(san);
        X509_EXTENSION_free(basic);
        // The signature covers the fields set above, so it has to come after them.
        if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0)
            throw std::runtime_error("test certificate not signed");

        TestCertificate result;
        result.CertificatePem = ToPem([&](BIO* bio) { return PEM_write_bio_X509(bio, cert.get()); });
        result.PrivateKeyPem = ToPem(
            [&](BIO* bio) { return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
        return result;
    }

private:
    template <typename Write>
    static std::string ToPem(Write write) {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
        if (write(bio.get()) != 1) throw std::runtime_error("PEM not written");
        char* data = nullptr;
        // The bytes still belong to the BIO, so they are copied into the string before it is
        // released.
        const long size = BIO_get_mem_data(bio.get(), &data);
        return std::string(data, static_cast<std::size_t>(size));
    }
};

}  // namespace Platform::WebSocket::Testing
