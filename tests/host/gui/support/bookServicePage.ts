// The book service with the data store it writes, as one module for the host's page: the same
// modules the app's bundle holds, opened on a database of the test's own user.
export { setGenerator } from '@nozbe/watermelondb/utils/common/randomId';
export { BookService } from '../../../../web/books/BookService';
export { BookRepository, ChapterRepository, DBManager, saveChapterContent, VolumeRepository } from '../../../../web/data';
export { Files } from '../../../../web/shell/files';
export { Utils } from '../../../../web/shell/utils';
export { Toast } from '../../../../web/design';
